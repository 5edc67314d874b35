#pragma once
// Runtime identity: the version string whose first three letters name the platform
// ("WIN 33,0,0" on the desktop), the capabilities string, the locale.
#include <string>

struct RuntimeInfo {
  std::string version = "WIN 33,0,0,0";
  std::string capabilities =
      "A=t&SA=t&SV=t&EV=t&MP3=t&AE=t&VE=t&ACC=f&PR=t&SP=t&SB=f&DEB=f&V=WIN%2033%2C0%2C0%2C0&M=Desktop&R=1136x640&COL="
      "color&AR=1.0&OS=Linux&L=en&IME=f&PT=Desktop&AVD=f&LFD=f&WD=f&TLS=t&ML=5.1&DP=72";
  std::string locale = "en_US";  // the headless runs keep this; the desktop reads the system's
};

// The system's locale name from LC_ALL, LC_MESSAGES or LANG, e.g. "fr_FR"; "en_US" when none
// names one.
std::string locale_from_environment(const char* lc_all, const char* lc_messages, const char* lang);
std::string system_locale();
