// What the wallet asks of the main menu.
#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"

void GAME_ROOT::update_main_menu_cash_gauge(DisplayObject& menu) {
  if (auto* selector = dynamic_cast<POPUP_gameplay_selector*>(&menu)) selector->UPDATE_cash_gauge();
}
