#pragma once
// The not-enough-clovers notice "popup_info_clover_needed".
#include "ui/screen.h"

class POPUP_info_clover_needed : public PlaceholderScreen {
public:
  POPUP_info_clover_needed() : PlaceholderScreen("POPUP_info_clover_needed", "Btn_info_Close") {}
  void setup() override {
    PlaceholderScreen::setup();
    on_tap(part("UI_box/Btn_close_ok"), [this] { kill_popup_settings(); });
  }
  void kill_popup_settings() { close(); }
};
