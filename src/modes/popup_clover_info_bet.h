#pragma once
// The fixed-bet notice of the clover game "popup_CLOVER_info_bet".
#include "ui/screen.h"

class POPUP_CLOVER_info_bet : public PlaceholderScreen {
public:
  POPUP_CLOVER_info_bet() : PlaceholderScreen("POPUP_CLOVER_info_bet", "Btn_info_Close") {}
  void setup() override {
    PlaceholderScreen::setup();
    on_tap(part("UI_box/Btn_close_ok"), [this] { kill_popup_settings(); });
  }
  void kill_popup_settings() { close(); }
};
