#pragma once
// The jackpot, piggy and clover information screen "popup_info_jackpot_piggy_clover" (its cards
// are built with the information screens).
#include <string>
#include <string_view>

#include "ui/screen.h"

class POPUP_info_jackpot_piggy_clover : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_info_jackpot_piggy_clover";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { KILL_popup_info_jackpot_piggy_clover(); }
  POPUP_info_jackpot_piggy_clover() : PlaceholderScreen("POPUP_info_jackpot_piggy_clover", "Btn_Settings_Close") {}
  std::string price_piggy_bank;  // input: the piggy-bank price text, shown after the currency when set
  void KILL_popup_info_jackpot_piggy_clover() { close(); }
};
