#include "platform/runtime.h"

#include <cstdlib>

namespace {

const char* set_or_null(const char* value) { return value && *value ? value : nullptr; }

}  // namespace

// The first of the three that is set, as POSIX ranks them, without its encoding or modifier
// ("fr_FR.UTF-8" gives "fr_FR"). The C locale, or a value that is no locale name, keeps the
// default.
std::string locale_from_environment(const char* lc_all, const char* lc_messages, const char* lang) {
  const std::string fallback = RuntimeInfo{}.locale;
  const char* value = set_or_null(lc_all);
  if (!value) value = set_or_null(lc_messages);
  if (!value) value = set_or_null(lang);
  if (!value) return fallback;
  std::string name(value);
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX" || name.size() > 32) return fallback;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_' && c != '-') return fallback;
  }
  return name;
}

std::string system_locale() {
  return locale_from_environment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
