/*
 * Converts typed store values to and from JSON, and opens the named stores that hold them. On the
 * first open of a name, leftover temporaries are swept, the file is decoded into the store's map,
 * and an unreadable file is moved aside; later opens return the same object. A flush encodes
 * nothing itself: it either joins the commit in progress or hands the store to Stores::write(),
 * which calls encode(). Both directions must agree on the tags "$double", "$date" and "$record",
 * because a type that JSON lacks survives only through them.
 */
#include "platform/store.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/files.h"
#include "platform/numbers.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

// ---- Loose readings ----

double StoreValue::as_number() const {
  // Text is parsed, while dates, lists, records and null all end as NaN, even though a date holds
  // a number inside.
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&v)) return text_to_number(*s);
  return std::numeric_limits<double>::quiet_NaN();
}

std::string StoreValue::as_text() const {
  if (auto* d = std::get_if<double>(&v)) return number_to_text(*d);
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* date = std::get_if<Date>(&v)) return date->valid() ? date->to_local_text() : "Invalid Date";
  if (auto* list = std::get_if<StoreList>(&v)) {
    std::string out;
    // Items are joined by a bare comma and nested lists lose their brackets: [1, [2, 3]] gives
    // "1,2,3". Null items and records add empty text, so [1, null, 2] gives "1,,2".
    for (size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + (*list)[i].as_text();
    return out;
  }
  return "";
}

bool StoreValue::as_bool() const {
  if (auto* d = std::get_if<double>(&v)) return *d != 0 && !std::isnan(*d);
  if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
  if (auto* b = std::get_if<bool>(&v)) return *b;
  // Only empty text is false; "0" and "false" both read as true.
  if (auto* s = std::get_if<std::string>(&v)) return !s->empty();
  return !is_null();  // dates, lists and records are objects: truthy
}

Date StoreValue::as_date() const {
  if (auto* d = std::get_if<Date>(&v)) return *d;
  return Date(std::numeric_limits<double>::quiet_NaN());
}

// The result refers into this value, or to one shared empty list when the type differs, so it
// stays valid after the call but not past a change to this value.
const StoreList& StoreValue::as_list() const {
  static const StoreList empty;
  if (auto* l = std::get_if<StoreList>(&v)) return *l;
  return empty;
}

const StoreRecord& StoreValue::as_record() const {
  static const StoreRecord empty;
  if (auto* r = std::get_if<StoreRecord>(&v)) return *r;
  return empty;
}

// ---- JSON form ----

namespace store_json {
namespace {

// Values nest no deeper than this; deeper input is treated as damaged.
constexpr int max_depth = 64;
// Integral doubles up to 2^53 are written as JSON integers inside their tag.
constexpr double exact_integer_limit = 9007199254740992.0;

json special_number(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // The range test runs before the cast, since casting a double too large for int64_t is
  // undefined. Negative zero stays a double because an integer would lose its sign.
  if (d == std::trunc(d) && std::fabs(d) <= exact_integer_limit && !(d == 0 && std::signbit(d)))
    return static_cast<int64_t>(d);
  return d;
}

bool read_special_number(const json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  // On false, `out` is untouched and the caller falls back to an ordinary record: {"$double":
  // "abc"} reads as a record with one text field.
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  const double inf = std::numeric_limits<double>::infinity();
  if (s == "NaN")
    out = std::numeric_limits<double>::quiet_NaN();
  else if (s == "Infinity")
    out = inf;
  else if (s == "-Infinity")
    out = -inf;
  else
    return false;
  return true;
}

json encode_value(const StoreValue& value) {
  const auto& v = value.v;
  if (auto* d = std::get_if<double>(&v)) {
    // A plain JSON number with a fraction reads back as a double; anything else is tagged.
    if (std::isfinite(*d) && *d != std::trunc(*d)) return *d;
    // The tag keeps doubles apart from ints: 2.5 is written bare, the double 3.0 becomes
    // {"$double": 3}, and the int 3 is written as 3.
    return json{{"$double", special_number(*d)}};
  }
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* date = std::get_if<Date>(&v)) return json{{"$date", special_number(date->getTime())}};
  if (auto* list = std::get_if<StoreList>(&v)) {
    json out = json::array();
    for (const StoreValue& item : *list) out.push_back(encode_value(item));
    return out;
  }
  if (auto* record = std::get_if<StoreRecord>(&v)) {
    json out = json::object();
    bool needs_escape = false;
    for (const auto& [key, item] : *record) {
      out[key] = encode_value(item);
      // Only this record's own keys count, as nested records are wrapped by their own call. A
      // record holding "$date" with the int 5 becomes {"$record": {"$date": 5}}; unwrapped, it
      // would read back as a Date.
      if (!key.empty() && key[0] == '$') needs_escape = true;
    }
    // Keys starting with '$' could be taken for a tag: such records are wrapped.
    if (needs_escape) return json{{"$record", std::move(out)}};
    return out;
  }
  return nullptr;
}

// Declared ahead because decode_record() and decode_value() call each other.
bool decode_value(const json& j, StoreValue& out, int depth);

// Takes every key literally, with no tag check at this level, which is what lets a "$record" body
// hold keys such as "$date". `out` is assigned only after all fields have decoded.
bool decode_record(const json& j, StoreValue& out, int depth) {
  StoreRecord record;
  for (auto it = j.begin(); it != j.end(); ++it) {
    StoreValue item;
    if (!decode_value(*it, item, depth + 1)) return false;
    record.emplace(it.key(), std::move(item));
  }
  out = StoreValue(std::move(record));
  return true;
}

bool decode_value(const json& j, StoreValue& out, int depth) {
  // decode() starts its values at depth 1, so a list at depth 64 is accepted only if it is empty:
  // an item in it would be at 65, and that failure rejects the whole text.
  if (depth > max_depth) return false;
  switch (j.type()) {
    case json::value_t::null:
      out = StoreValue();
      return true;
    case json::value_t::boolean:
      out = StoreValue(j.get<bool>());
      return true;
    case json::value_t::number_integer: {
      // Whole numbers outside 32 bits (a hand-edited file) are kept as doubles.
      const int64_t i = j.get<int64_t>();
      // The JSON parser gives this kind to negative numbers, and the unsigned kind below to the
      // rest. -2147483648 stays an int32_t, -2147483649 becomes a double.
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        out = StoreValue(static_cast<int32_t>(i));
      else
        out = StoreValue(static_cast<double>(i));
      return true;
    }
    case json::value_t::number_unsigned: {
      // Read as unsigned: above 2^63 a signed reading would wrap round to a negative number.
      const uint64_t u = j.get<uint64_t>();
      // 2147483647 stays an int32_t, 2147483648 becomes a double.
      if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        out = StoreValue(static_cast<int32_t>(u));
      else
        out = StoreValue(static_cast<double>(u));
      return true;
    }
    case json::value_t::number_float:
      out = StoreValue(j.get<double>());
      return true;
    case json::value_t::string:
      out = StoreValue(j.get<std::string>());
      return true;
    case json::value_t::array: {
      StoreList list;
      list.reserve(j.size());
      for (const json& item : j) {
        StoreValue value;
        if (!decode_value(item, value, depth + 1)) return false;
        list.push_back(std::move(value));
      }
      out = StoreValue(std::move(list));
      return true;
    }
    case json::value_t::object: {
      // A tag is recognised only as the sole key, so {"$double": 1, "x": 2} is a plain record.
      if (j.size() == 1) {
        const auto it = j.begin();
        double d = 0;
        if (it.key() == "$double" && read_special_number(*it, d)) {
          out = StoreValue(d);
          return true;
        }
        if (it.key() == "$date" && read_special_number(*it, d)) {
          out = StoreValue(Date(d));
          return true;
        }
        // The wrapper adds no level of its own: its body is decoded at the same depth, as if it
        // stood here directly.
        if (it.key() == "$record" && it->is_object()) return decode_record(*it, out, depth);
      }
      return decode_record(j, out, depth);
    }
    default:
      return false;
  }
}

}  // namespace

std::string encode(const std::map<std::string, StoreValue>& values, bool compact) {
  json out = json::object();
  // The store's own keys need no "$record" wrapping, because decode() walks the top level itself
  // and looks for tags only in the values.
  for (const auto& [key, value] : values) out[key] = encode_value(value);
  // Invalid UTF-8 in stored text is replaced rather than failing the whole write.
  return out.dump(compact ? -1 : 2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool decode(const std::string& text, std::map<std::string, StoreValue>& out) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  // Filled apart and moved out at the end, so input that fails halfway leaves the caller's map as
  // it was.
  std::map<std::string, StoreValue> values;
  for (auto it = j.begin(); it != j.end(); ++it) {
    StoreValue value;
    if (!decode_value(*it, value, 1)) return false;
    values.emplace(it.key(), std::move(value));
  }
  out = std::move(values);
  return true;
}

}  // namespace store_json

// ---- Store and Stores ----

const StoreValue& Store::get(const std::string& key) const {
  // Static, so that the reference returned for an absent key outlives the call; unlike operator[],
  // the lookup adds no entry.
  static const StoreValue null_value;
  auto it = values_.find(key);
  return it == values_.end() ? null_value : it->second;
}

namespace {
std::function<void(const std::string&)>& write_failure_hook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
}  // namespace

void set_store_write_failure_hook(std::function<void(const std::string&)> hook) {
  write_failure_hook() = std::move(hook);
}

// write() calls this for each store of a set with the set's common result, so one store that fails
// marks the others too. For the outcomes fail, fail, success, fail, the first and the last are
// told.
void Stores::report_result(Store& store, bool ok) {
  if (ok) {
    store.failure_reported_ = false;
    return;
  }
  if (store.failure_reported_) return;
  // Set before the hook runs, so a hook that flushes this store and fails again is not called a
  // second time.
  store.failure_reported_ = true;
  std::fprintf(stderr, "store %s: could not be saved; kept in memory and tried again at the next save\n",
               store.name_.c_str());
  if (auto& hook = write_failure_hook()) hook(store.name_);
}

bool Store::flush() {
  // A store not made by Stores::open() has no path or owner and cannot be written.
  if (path_.empty() || !owner_) return false;
  if (owner_->commit_depth_ > 0) {
    auto& pending = owner_->pending_;
    // Queued once however often it is flushed. The values are encoded when the commit ends, so
    // changes made after this flush are written as well.
    if (std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
    return true;
  }
  return owner_->write({this});
}

namespace {

// A file name for a store name: letters, digits, '_' and '-' stay, every other byte becomes
// %XX, so names with '/' or ".." cannot leave the folder and distinct names never collide.
std::string file_stem(const std::string& name) {
  // A lone "%" cannot collide with an encoded name, where each '%' is followed by two digits.
  if (name.empty()) return "%";
  return percent_encode(name, "_-");
}

}  // namespace

Store& Stores::open(const std::string& name) {
  auto found = open_.find(name);
  if (found != open_.end()) return *found->second;

  auto store = std::make_unique<Store>(name);
  store->owner_ = this;
  const std::string stem = folder_ + "/" + file_stem(name);
  store->path_ = stem + ".json";

  std::error_code ec;
  // Temporary files left by an interrupted flush are never the real copy (links are removed,
  // not followed).
  const std::string tmp_prefix = file_stem(name) + ".json.tmp";
  // The Stores constructor must have finished any recorded commit by now; sweeping its temporaries
  // earlier would lose the new contents. The prefix includes ".json.tmp" after the full stem, so
  // opening "a" leaves the temporaries of "ab" alone.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(tmp_prefix, 0) == 0) fs::remove(it->path(), ec);
  ec.clear();
  // The entry itself is examined, not a link's target, so a dangling link counts as present and is
  // set aside. With no entry at all the store simply starts empty.
  if (fs::exists(fs::symlink_status(store->path_, ec))) {
    std::optional<std::string> text = read_file(store->path_);
    bool read = false;
    try {
      read = text && store_json::decode(*text, store->values_);
    } catch (const std::bad_alloc&) {
      read = false;
    }
    if (!read) {
      // Set the damaged copy (or whatever stands in its place) aside for inspection under a
      // free name; the store reads as empty and its next flush writes a fresh file.
      store->values_.clear();
      const std::string aside = free_aside_name(stem + ".bad");
      fs::rename(store->path_, aside, ec);
      if (ec) {
        // The name has to be freed, as a folder left here would block the rename of every later
        // write; remove_all also copes with a folder that has contents.
        fs::remove_all(store->path_, ec);
        std::fprintf(stderr, "store %s: damaged file could not be set aside; removed\n", file_stem(name).c_str());
      } else {
        std::fprintf(stderr, "store %s: damaged file set aside\n", file_stem(name).c_str());
      }
    }
  }
  // Taken before the move, which leaves `store` null.
  Store& ref = *store;
  open_.emplace(name, std::move(store));
  return ref;
}

// Neither opens nor loads the store, so one that has values in memory but was never written gives
// false, as does any error.
bool Stores::exists_on_disk(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(folder_ + "/" + file_stem(name) + ".json", ec);
}
