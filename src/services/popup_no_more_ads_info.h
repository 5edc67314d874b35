#pragma once
// The no-more-ads offer notice "popup_NO_MORE_ADS_INFO": its close and OK buttons close it.
#include "ui/screen.h"

class POPUP_NO_MORE_ADS_INFO : public PlaceholderScreen {
public:
  POPUP_NO_MORE_ADS_INFO() : PlaceholderScreen("POPUP_NO_MORE_ADS_INFO", "Btn_info_Close") {}
  void setup() override {
    PlaceholderScreen::setup();
    on_tap(part("UI_box/Btn_close_ok"), [this] { kill(); });
  }
  void kill() { close(); }
};
