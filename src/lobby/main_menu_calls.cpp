// What the wallet asks of the main menu.
#include "core/game_root.h"

// The main menu's UPDATE_cash_gauge (lands with the main menu).
void GAME_ROOT::update_main_menu_cash_gauge(DisplayObject& /*menu*/) {}
