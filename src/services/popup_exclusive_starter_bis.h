#pragma once
// The starter offer "popup_Exclusive_starter" (its price label and buy button are built with the offers).
#include <string_view>

#include "core/game_root.h"
#include "ui/screen.h"

class POPUP_Exclusive_starter_bis : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Exclusive_starter";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_starter_offer(); }
  POPUP_Exclusive_starter_bis() : PlaceholderScreen("POPUP_Exclusive_starter_bis", "Btn_Close") {}
  void kill_popup_starter_offer() { close(); }

protected:
  // Its removal lets the starter-offer reminder run again.
  void on_closed() override {
    if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
  }
};
