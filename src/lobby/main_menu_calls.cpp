// What other folders ask of the main menu: the menu itself, its cash gauge, its tournament card's
// top three, and its close when a game starts.
#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "modes/tournament_gameplay_menu.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

Sprite* GAME_ROOT::main_menu() const { return find_named_sprite<POPUP_gameplay_selector>(*this); }

void GAME_ROOT::update_main_menu_cash_gauge(DisplayObject& menu) {
  if (auto* selector = dynamic_cast<POPUP_gameplay_selector*>(&menu)) selector->UPDATE_cash_gauge();
}

void GAME_ROOT::refresh_main_menu_top3() {
  if (auto* menu = find_screen<POPUP_gameplay_selector>(*this))
    if (Tournament_gameplay_menu* card = menu->tournament_card()) card->Get_Top3ranking();
}

void GAME_ROOT::close_main_menu() {
  if (auto* menu = find_screen<POPUP_gameplay_selector>(*this)) menu->kill();
}
