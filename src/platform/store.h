#pragma once
// Named key-value stores, one JSON file each in the data folder. Values keep their type
// (double with NaN, int, bool, text, date, lists and records). flush() writes a temporary
// file, syncs it and renames it over the old one; a damaged file is set aside as NAME.bad
// and the store then reads as empty.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/date.h"

struct StoreValue;
using StoreList = std::vector<StoreValue>;
using StoreRecord = std::map<std::string, StoreValue>;

struct StoreValue {
  std::variant<std::monostate, double, int32_t, bool, std::string, Date, StoreList, StoreRecord> v;
  StoreValue() = default;
  StoreValue(double d) : v(d) {}
  StoreValue(int32_t i) : v(i) {}
  StoreValue(bool b) : v(b) {}
  StoreValue(const char* s) : v(std::string(s)) {}
  StoreValue(std::string s) : v(std::move(s)) {}
  StoreValue(Date d) : v(d) {}
  StoreValue(StoreList l) : v(std::move(l)) {}
  StoreValue(StoreRecord r) : v(std::move(r)) {}

  bool is_null() const { return std::holds_alternative<std::monostate>(v); }
  bool is_number() const { return std::holds_alternative<double>(v) || std::holds_alternative<int32_t>(v); }
  bool is_text() const { return std::holds_alternative<std::string>(v); }
  bool is_bool() const { return std::holds_alternative<bool>(v); }
  bool is_date() const { return std::holds_alternative<Date>(v); }
  bool is_list() const { return std::holds_alternative<StoreList>(v); }
  bool is_record() const { return std::holds_alternative<StoreRecord>(v); }
  // Loose readings: numbers from numbers, numeric text and bools; NaN otherwise.
  double as_number() const;
  std::string as_text() const;           // numbers in their shortest text
  bool as_bool() const;                  // truthy reading
  Date as_date() const;                  // NaN date when not a date
  const StoreList& as_list() const;      // empty when not a list
  const StoreRecord& as_record() const;  // empty when not a record
  bool operator==(const StoreValue& other) const { return v == other.v; }
};

class Store {
public:
  explicit Store(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  const StoreValue& get(const std::string& key) const;  // null value when absent
  void set(const std::string& key, StoreValue value) { values_[key] = std::move(value); }
  void remove(const std::string& key) { values_.erase(key); }
  void clear() { values_.clear(); }
  const std::map<std::string, StoreValue>& values() const { return values_; }
  // Writes the store to disk atomically; false when the write failed (the old copy stays).
  bool flush();

private:
  friend class Stores;
  std::string name_;
  std::string path_;
  std::map<std::string, StoreValue> values_;
};

// Opens stores by name from the data folder, loading each file on first use.
class Stores {
public:
  explicit Stores(std::string folder) : folder_(std::move(folder)) {}
  Store& open(const std::string& name);
  bool exists_on_disk(const std::string& name) const;
  const std::string& folder() const { return folder_; }

private:
  std::string folder_;
  std::map<std::string, std::unique_ptr<Store>> open_;
};

// JSON form of values, shared with the script runner's output.
namespace store_json {
std::string encode(const std::map<std::string, StoreValue>& values);
bool decode(const std::string& text, std::map<std::string, StoreValue>& out);
}  // namespace store_json
