// The settings screen.
#include "core/game_root.h"

// A new settings screen POPUP_Settings (lands with the settings screen).
DisplayPtr GAME_ROOT::create_settings_screen() { return nullptr; }
