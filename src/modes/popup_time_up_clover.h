#pragma once
// The clover time-up screen "popup_Time_up_clover" (its lobby and video buttons are built with
// the clover game; here the lobby button only closes it).
#include <string_view>

#include "ui/screen.h"

class POPUP_Time_up_clover : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Time_up_clover";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { KILL(); }
  POPUP_Time_up_clover() : PlaceholderScreen("POPUP_Time_up_clover", "Btn_go_to_lobby") {}
  void KILL() { close(); }
};
