#pragma once
// The main menu "popup_gameplay_selector" (its game cards, gauges and countdowns are built with
// the lobby). Its set-up ends the special games, as every showing of the lobby does.
#include <string>

#include "core/game_root.h"
#include "table/screen.h"

class POPUP_gameplay_selector : public PlaceholderScreen {
public:
  POPUP_gameplay_selector() : PlaceholderScreen("POPUP_gameplay_selector", "Btn_close_ok") {}
  void setup() override {
    if (GAME_ROOT* r = root()) {
      r->GLB_LUCKY_CLOVER_GAME = false;
      r->GLB_TOURNAMENT_GAME = false;
    }
    PlaceholderScreen::setup();
  }
  std::string price_piggy_bank;  // input: the piggy-bank price text, shown after the currency when set
  void kill() { close(); }
};
