// The settings screen.
#include "core/game_root.h"
#include "lobby/popup_settings.h"

// Builds the settings popup and returns it as a shared pointer.
DisplayPtr GAME_ROOT::create_settings_screen() { return std::make_shared<POPUP_Settings>(); }
