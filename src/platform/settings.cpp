#include "platform/settings.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>

#include "platform/files.h"

Settings::Settings()
    : values_{
          {"probe_url", "https://www.google.com/"},  // the connectivity probe
          {"store_page_url", ""},
          {"terms_url", ""},
          {"privacy_url", ""},
          {"analytics_host", ""},
          {"analytics_key", ""},
          {"ad_key_android", ""},
          {"ad_key_ios", ""},
          {"social_app_id", ""},
          {"rating_app_id", ""},
          {"ca_file", ""},  // certificates trusted for the outside services; empty: the system's
      } {}

// Anything but a readable regular file of a sane size (a pipe, a folder, a huge file) is set
// aside so it cannot stop a later start either; the defaults stand.
void Settings::load_file(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
  std::optional<std::string> text = read_file(path);
  if (!text) {
    const std::string aside = free_aside_name(path + ".bad");
    std::filesystem::rename(path, aside, ec);
    if (ec)
      std::fprintf(stderr, "settings: %s is unreadable and could not be set aside; the defaults stand\n", path.c_str());
    else
      std::fprintf(stderr, "settings: %s is unreadable, set aside as %s; the defaults stand\n", path.c_str(),
                   aside.c_str());
    return;
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(*text, nullptr, false);
  } catch (const std::bad_alloc&) {
    return;
  }
  if (j.is_discarded() || !j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it->is_string()) values_[it.key()] = it->get<std::string>();
  }
}

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}
