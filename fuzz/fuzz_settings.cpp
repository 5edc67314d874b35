// Fuzzes the settings reader: settings.json holding arbitrary bytes.
//
// Input: the first byte picks what stands at settings.json (see Layout), the rest is the
// file's content. Checks, beyond no crash and no sanitizer report:
// - a JSON object's text values replace the defaults, every other key keeps its default;
// - a file that is no JSON object (a typo in a hand-edited file) is ignored and left in place;
// - a pipe, a folder or an oversized file is set aside and the defaults stand.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_support.h"
#include "platform/settings.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace fuzz_support;

const char FUZZ_TARGET[] = "fuzz_settings";

namespace {

enum class Layout {
  File,       // settings.json holds the bytes
  Link,       // settings.json links to a file holding the bytes
  Oversized,  // the bytes followed by zeros past the read cap
  Folder,     // a folder stands at settings.json
  Pipe,       // a named pipe stands at settings.json
  Count
};

// The keys the game reads, each with its built-in default.
const char* const KEYS[] = {"probe_url",     "store_page_url", "terms_url",  "privacy_url",   "analytics_host",
                            "analytics_key", "ad_key_android", "ad_key_ios", "social_app_id", "rating_app_id"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Layout layout = static_cast<Layout>(data[0] % static_cast<int>(Layout::Count));
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string root = root_folder();
  const std::string folder = root + "/data";
  const std::string target = root + "/target.json";
  std::error_code ec;
  fs::remove(target, ec);
  fresh_folder(folder);
  const std::string path = folder + "/settings.json";
  switch (layout) {
    case Layout::File:
      write_raw(path, bytes);
      break;
    case Layout::Link:
      write_linked(path, target, bytes);
      break;
    case Layout::Oversized:
      write_oversized(path, bytes);
      break;
    case Layout::Folder:
      fs::create_directories(path);
      break;
    case Layout::Pipe:
      make_pipe(path);
      break;
    case Layout::Count:
      break;
  }

  const Settings defaults;
  Settings settings;
  settings.load_file(path);

  const bool regular = layout == Layout::File || layout == Layout::Link;
  if (regular) {
    check(fs::exists(fs::symlink_status(path, ec)), "a regular settings file was moved");
  } else {
    check(!fs::exists(fs::symlink_status(path, ec)), "a pipe, folder or huge file was left in place");
    check(fs::exists(fs::symlink_status(path + ".bad", ec)), "a pipe, folder or huge file was not set aside");
  }

  json parsed = json::parse(bytes, nullptr, false);
  const bool applies = regular && !parsed.is_discarded() && parsed.is_object();
  for (const char* key : KEYS) {
    const auto found = applies ? parsed.find(key) : parsed.end();
    const bool from_file = applies && found != parsed.end() && found->is_string();
    check(settings.get(key) == (from_file ? found->get<std::string>() : defaults.get(key)),
          "a key reads neither the file's text nor its default");
  }
  if (applies) {
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
      if (it->is_string()) check(settings.get(it.key()) == it->get<std::string>(), "a text value was not taken");
  }
  return 0;
}
