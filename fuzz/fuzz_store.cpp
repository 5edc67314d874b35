// Fuzzes the store reader: opening a store whose file holds arbitrary bytes.
//
// Input: the first byte picks what stands in the store's place (see Layout), the rest is the
// file's content. Checks, beyond no crash and no sanitizer report:
// - a file that reads gives back every value the JSON holds (type and value, tags undone);
// - a file that does not read is set aside under a free name (the older set-aside copies and
//   any file a link points at stay untouched) and the store reads empty;
// - leftover temporaries are removed, never followed;
// - the store then saves, and what it saved reads back the same and encodes the same again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_support.h"
#include "platform/store.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace fuzz_support;

const char FUZZ_TARGET[] = "fuzz_store";

namespace {

enum class Layout {
  File,         // NAME.json holds the bytes
  Link,         // NAME.json links to a file outside the folder holding the bytes
  Clash,        // as File, with NAME.bad and NAME.bad.1 already there
  Temporaries,  // as File, with a leftover temporary file and a temporary link to an outside file
  Oversized,    // the bytes followed by zeros past the read cap
  Folder,       // a folder stands at NAME.json
  Pipe,         // a named pipe stands at NAME.json
  Count
};

const char* const NAME = "Fuzz_store";

std::string read_raw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string number_meaning(char kind, double d) {
  if (std::isnan(d)) return std::string(1, kind) + "nan;";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return std::string(1, kind) + buf + ";";
}

bool special_number(const json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "NaN")
    out = NAN;
  else if (s == "Infinity")
    out = INFINITY;
  else if (s == "-Infinity")
    out = -INFINITY;
  else
    return false;
  return true;
}

std::string meaning(const json& j);

std::string record_meaning(const json& j) {
  std::string out = "{";
  for (auto it = j.begin(); it != j.end(); ++it)
    out += std::to_string(it.key().size()) + ":" + it.key() + "=" + meaning(*it);
  return out + "}";
}

// What a value in a store file means, written out from the file format's own rules rather
// than the reader's code: whole numbers within 32 bits are integers, every other number a
// double; {"$double": N}, {"$date": N} and {"$record": {...}} are tags (N may be "NaN",
// "Infinity" or "-Infinity"); any other object is a record.
std::string meaning(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "n;";
    case json::value_t::boolean:
      return j.get<bool>() ? "b1;" : "b0;";
    case json::value_t::number_integer: {
      const int64_t i = j.get<int64_t>();
      if (i >= INT32_MIN && i <= INT32_MAX) return "i" + std::to_string(i) + ";";
      return number_meaning('d', j.get<double>());
    }
    case json::value_t::number_unsigned: {
      const uint64_t u = j.get<uint64_t>();
      if (u <= INT32_MAX) return "i" + std::to_string(u) + ";";
      return number_meaning('d', j.get<double>());
    }
    case json::value_t::number_float:
      return number_meaning('d', j.get<double>());
    case json::value_t::string:
      return "s" + std::to_string(j.get_ref<const std::string&>().size()) + ":" + j.get<std::string>();
    case json::value_t::array: {
      std::string out = "[";
      for (const json& item : j) out += meaning(item);
      return out + "]";
    }
    case json::value_t::object: {
      double d = 0;
      if (j.size() == 1) {
        const auto it = j.begin();
        if (it.key() == "$double" && special_number(*it, d)) return number_meaning('d', d);
        if (it.key() == "$date" && special_number(*it, d)) return number_meaning('t', d);
        if (it.key() == "$record" && it->is_object()) return record_meaning(*it);
      }
      return record_meaning(j);
    }
    default:
      return "?";
  }
}

// The whole file's meaning: the top level is a plain map of keys to values (no tags there).
std::string file_meaning(const json& j) {
  std::string out;
  for (auto it = j.begin(); it != j.end(); ++it)
    out += std::to_string(it.key().size()) + ":" + it.key() + "=" + meaning(*it);
  return out;
}

// How deep a value nests, counted as the reader counts: a tag adds no level.
int depth(const json& j) {
  int deepest = 0;
  const json* members = &j;
  if (j.is_object() && j.size() == 1) {
    double d = 0;
    const auto it = j.begin();
    if ((it.key() == "$double" || it.key() == "$date") && special_number(*it, d)) return 1;
    if (it.key() == "$record" && it->is_object()) members = &*it;
  }
  if (members->is_structured())
    for (const json& item : *members) deepest = std::max(deepest, depth(item));
  return 1 + deepest;
}

// Every loose reading of every value, as the game reads them.
void read_loosely(const StoreValue& value) {
  volatile double number = value.as_number();
  volatile bool truth = value.as_bool();
  volatile bool date = value.as_date().valid();
  (void)number, (void)truth, (void)date;
  (void)value.as_text().size();
  for (const StoreValue& item : value.as_list()) read_loosely(item);
  for (const auto& [key, item] : value.as_record()) read_loosely(item);
}

size_t count_entries(const std::string& folder) {
  size_t n = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Layout layout = static_cast<Layout>(data[0] % static_cast<int>(Layout::Count));
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  json parsed = json::parse(bytes, nullptr, false);

  const std::string root = root_folder();
  const std::string folder = root + "/data";
  const std::string outside = root + "/outside.json";
  std::error_code ec;
  fs::remove(outside, ec);
  fresh_folder(folder);
  const std::string path = folder + "/" + NAME + ".json";

  const std::string old_aside = "an older damaged copy";
  const std::string outside_text = "{\"outside\": 1}";
  switch (layout) {
    case Layout::File:
      write_raw(path, bytes);
      break;
    case Layout::Link:
      write_linked(path, outside, bytes);
      break;
    case Layout::Clash:
      write_raw(path, bytes);
      write_raw(folder + "/" + NAME + ".bad", old_aside);
      write_raw(folder + "/" + NAME + ".bad.1", old_aside);
      break;
    case Layout::Temporaries:
      write_raw(path, bytes);
      write_raw(folder + "/" + NAME + ".json.tmp.1.1", bytes);
      write_raw(outside, outside_text);
      fs::create_symlink(outside, folder + "/" + NAME + ".json.tmp.2.2");
      break;
    case Layout::Oversized:
      write_oversized(path, bytes);
      break;
    case Layout::Folder:
      fs::create_directories(path);
      write_raw(path + "/inside", bytes);
      break;
    case Layout::Pipe:
      make_pipe(path);
      break;
    case Layout::Count:
      break;
  }

  // What the file means, when it is one the store should read.
  const bool readable_kind =
      layout == Layout::File || layout == Layout::Link || layout == Layout::Clash || layout == Layout::Temporaries;
  bool should_read = readable_kind && !parsed.is_discarded() && parsed.is_object();

  std::string saved;
  {
    Stores stores(folder);
    Store& store = stores.open(NAME);
    const bool set_aside = !fs::exists(fs::symlink_status(path, ec));
    check(count_entries(folder) <= 4, "stray files left in the folder");
    if (layout == Layout::Temporaries) {
      check(!fs::exists(fs::symlink_status(folder + "/" + NAME + ".json.tmp.1.1")), "temporary file kept");
      check(!fs::exists(fs::symlink_status(folder + "/" + NAME + ".json.tmp.2.2")), "temporary link kept");
      check(read_raw(outside) == outside_text, "a temporary link was followed");
    }
    if (layout == Layout::Clash) {
      check(read_raw(folder + "/" + NAME + ".bad") == old_aside, "older set-aside copy overwritten");
      check(read_raw(folder + "/" + NAME + ".bad.1") == old_aside, "older set-aside copy overwritten");
    }
    if (set_aside) {
      // Among the files that are JSON objects, only one nested deeper than the reader takes
      // may be set aside.
      if (should_read) {
        int deepest = 0;
        for (const json& item : parsed) deepest = std::max(deepest, depth(item));
        check(deepest > 64, "a readable store was set aside");
      }
      check(store.values().empty(), "a set-aside store is not empty");
      const std::string aside = folder + "/" + NAME + (layout == Layout::Clash ? ".bad.2" : ".bad");
      check(fs::exists(fs::symlink_status(aside, ec)), "damaged file neither in place nor set aside");
      should_read = false;
    } else {
      check(readable_kind, "an unreadable kind of file was left in place");
      check(should_read, "a file that is no JSON object was left in place");
      const std::string encoded = store_json::encode(store.values());
      json again = json::parse(encoded, nullptr, false);
      check(!again.is_discarded(), "encoded store is no JSON");
      check(file_meaning(again) == file_meaning(parsed), "a value changed on the way in or out");
      for (const auto& [key, value] : store.values()) read_loosely(value);
    }
    if (layout == Layout::Link) check(read_raw(outside) == bytes, "the linked file changed");

    store.set("fuzz_probe", StoreValue(int32_t{7}));
    check(store.flush(), "the store could not be saved");
    if (layout == Layout::Link) check(read_raw(outside) == bytes, "a save wrote through a link");
    saved = store_json::encode(store.values());
  }
  check(!fs::is_symlink(path), "the saved store is still a link");
  Stores stores(folder);
  Store& reread = stores.open(NAME);
  check(fs::is_regular_file(path, ec), "a saved store was set aside on reading");
  check(store_json::encode(reread.values()) == saved, "a saved store reads back different");
  return 0;
}
