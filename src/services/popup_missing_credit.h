#pragma once
// The missing-coins notice "popup_missing_credit" (its go-to-shop button is built with the shop).
#include <string_view>

#include "ui/screen.h"

class POPUP_missing_credit : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_missing_credit";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill(); }
  POPUP_missing_credit() : PlaceholderScreen("POPUP_missing_credit", "Btn_info_miss_credit_Close") {}
  void kill() { close(); }
};
