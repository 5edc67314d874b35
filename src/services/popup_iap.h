#pragma once
// The shop "popup_IAP" (its catalogue bars, videos and gift box are built with the shop).
#include <string_view>

#include "ui/screen.h"

class POPUP_IAP : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_IAP";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_IAP(); }
  POPUP_IAP() : PlaceholderScreen("POPUP_IAP", "Btn_IAP_Close") {}
  void kill_popup_IAP() { close(); }
};
