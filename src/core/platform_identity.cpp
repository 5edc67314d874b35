/*
 * Derives the platform from the start of the runtime's version string. The name lookup and the
 * three queries share one prefix test, so they cannot disagree.
 */
#include "core/platform_identity.h"

#include "core/game_root.h"
#include "platform/services.h"

// Searching backwards from position 0 can match only at the start; case matters.
bool runtime_has_code(const std::string& version, const std::string& code) { return version.rfind(code, 0) == 0; }

std::string os_name_for_runtime(const std::string& version) {
  if (runtime_has_code(version, "AND")) return "Android";
  if (runtime_has_code(version, "IOS")) return "IOS";
  if (runtime_has_code(version, "WIN")) return "Web";
  return "-";
}

// Read afresh at every call.
bool GAME_ROOT::isAND() const { return runtime_has_code(services().runtime.version, "AND"); }
bool GAME_ROOT::isIOS() const { return runtime_has_code(services().runtime.version, "IOS"); }
bool GAME_ROOT::isWin() const { return runtime_has_code(services().runtime.version, "WIN"); }
