// The first-use screen.
#include "core/game_root.h"

// A new first-use screen popup_app_presentation_slides (lands with the first-use screens).
DisplayPtr GAME_ROOT::create_first_use_screen() { return nullptr; }
