#pragma once
// The gift-ready notice "popup_Gift_notice": its go-to-shop button opens the shop, then closes it.
#include <string_view>

#include "core/game_root.h"
#include "ui/screen.h"

class POPUP_Gift_notice : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Gift_notice";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_gift_coin(); }
  POPUP_Gift_notice() : PlaceholderScreen("POPUP_Gift_notice", "Btn_info_gift_Close") {}
  void setup() override {
    PlaceholderScreen::setup();
    on_tap(need("UI_box/Btn_close_goto_iap"), [this] { Close_and_goto_IAP(); });
  }
  void Close_and_goto_IAP() {
    if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_IAP();
    kill_popup_gift_coin();
  }
  void kill_popup_gift_coin() { close(); }

protected:
  void on_closed() override {
    if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
  }
};
