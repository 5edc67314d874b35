#pragma once
// Named key-value stores, one JSON file each in the data folder. Values keep their type
// (double with NaN, int, bool, text, date, lists and records). flush() writes a temporary
// file, syncs it and renames it over the old one; a damaged file is set aside as NAME.bad
// and the store then reads as empty. Stores flushed while a StoreCommit is open are written
// together as one commit: after a kill the folder holds all their new versions or all the old.
#include <cstdint>
#include <functional>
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
  // A failure is reported once (stderr and the write-failure hook) until a write succeeds;
  // the values stay in memory and the next flush tries again. Inside an open StoreCommit the
  // store joins the commit, written when the commit ends (true here means "joined").
  bool flush();

private:
  friend class Stores;
  std::string name_;
  std::string path_;
  class Stores* owner_ = nullptr;
  bool failure_reported_ = false;
  std::map<std::string, StoreValue> values_;
};

// Opens stores by name from the data folder, loading each file on first use. A commit that a
// kill interrupted after it was recorded is finished first, before anything is read.
class Stores {
public:
  explicit Stores(std::string folder);
  Store& open(const std::string& name);
  bool exists_on_disk(const std::string& name) const;
  const std::string& folder() const { return folder_; }
  // False when the last write (a lone flush or a commit) failed.
  bool last_write_ok() const { return last_write_ok_; }

private:
  friend class Store;
  friend class StoreCommit;
  // Writes the stores as one commit; false (every old copy kept) when any could not be written.
  bool write(const std::vector<Store*>& set);
  // A failure is told once per store until that store is written again.
  static void report_result(Store& store, bool ok);
  std::string folder_;
  std::map<std::string, std::unique_ptr<Store>> open_;
  int commit_depth_ = 0;
  std::vector<Store*> pending_;
  bool last_write_ok_ = true;
};

// While one is alive, flushes of the stores only join it; the outermost one writes them all as
// one commit when it ends: the new stores go to synced temporaries, a small journal naming them
// is put in place by a rename (the commit point), the temporaries are renamed into place and
// the journal is dropped. A start that finds the journal finishes the renames.
class StoreCommit {
public:
  explicit StoreCommit(Stores& stores);
  ~StoreCommit();
  StoreCommit(const StoreCommit&) = delete;
  StoreCommit& operator=(const StoreCommit&) = delete;

private:
  Stores& stores_;
};

// The journal's file name in the stores' folder: never a store's, whose names hold no '.'.
inline constexpr char STORE_JOURNAL[] = "commit.journal";

// Tests stop a commit between two of its steps, leaving the folder as a kill there would: the
// function is asked before each step after the first temporary is written (0, 1, 2, ...) and
// stops the commit when it answers true. Empty: commits run to their end.
void set_store_commit_stop(std::function<bool(int step)> stop);

// Called once per store that cannot be written (a full disk, a folder in its place), with the
// store's name; the game shows the player a message. Empty: only stderr.
void set_store_write_failure_hook(std::function<void(const std::string&)> hook);

// JSON form of values, shared with the script runner's output.
namespace store_json {
// Indented for a reader; `compact` leaves out every space.
std::string encode(const std::map<std::string, StoreValue>& values, bool compact = false);
bool decode(const std::string& text, std::map<std::string, StoreValue>& out);
}  // namespace store_json
