// Screen constructors of the root and the press feedback.
#include "core/game_root.h"

// Opens the main menu "popup_gameplay_selector" unless it is open (lands with the main menu).
void GAME_ROOT::CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR() {}

// Closes the shop "popup_IAP" by its kill_popup_IAP (lands with the shop).
void GAME_ROOT::KILL_POPUP_IAP() {}

// The press bounce of a button (lands with the screen constructors).
void GAME_ROOT::Bounce_motion_effect(DisplayObject* /*target*/) {}
