#include "platform/browser.h"

#include <cctype>

// Only "http://" or "https://" (any case) followed by a host, with no spaces, control
// characters or bytes outside ASCII anywhere.
bool Browser::allowed(const std::string& url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  auto starts_with = [&url](const std::string& scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  size_t rest;
  if (starts_with("https://"))
    rest = 8;
  else if (starts_with("http://"))
    rest = 7;
  else
    return false;
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool Browser::open(const std::string& url) {
  if (!allowed(url)) return false;
  if (!open_allowed(url)) return false;
  opened_.push_back(url);
  return true;
}
