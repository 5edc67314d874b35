/*
 * Normalises a setting into an HTTPS address, or an empty string when it is unusable. Trimming
 * comes first, so only whitespace or control characters left inside reject it.
 */
#include "core/probe_url.h"

#include <cctype>

namespace {
std::string trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// Only the text is lowercased, so the prefix must be given in lowercase.
bool starts_with_nocase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

std::string probe_https_url(const std::string& setting) {
  std::string url = trimmed(setting);
  if (url.empty()) return {};
  for (char c : url)
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return {};
  if (starts_with_nocase(url, "https://")) return url.size() > 8 ? "https://" + url.substr(8) : std::string();
  if (starts_with_nocase(url, "http://")) return url.size() > 7 ? "https://" + url.substr(7) : std::string();
  if (url.find("://") != std::string::npos) return {};
  // A bare host may carry a port ("host:8443/"); any other colon names a scheme ("mailto:").
  size_t colon = url.find(':');
  // A colon after the first slash belongs to the path and is left alone; with no slash, find
  // returns npos and any colon is checked.
  if (colon != std::string::npos && colon < url.find('/')) {
    size_t end = colon + 1;
    while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
    // At least one digit must follow, then a slash or the end: "host:80" passes, "host:" and
    // "host:80a" do not.
    if (end == colon + 1 || (end < url.size() && url[end] != '/')) return {};
  }
  return "https://" + url;
}
