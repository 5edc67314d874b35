#pragma once
// Names shared by the generation and the store of the generated players.
#include <string>

namespace generated_players {
inline constexpr const char* placeholder = "temp_name";  // a table row without a first name
inline constexpr const char* avatar_prefix = "avatar_icon_";
// "avatar_icon_" and the number drawn.
inline std::string avatar_name(double n) { return avatar_prefix + std::to_string(static_cast<int>(n)); }
}  // namespace generated_players
