#pragma once
// The clover time-up screen "popup_Time_up_clover" (its lobby and video buttons are built with
// the clover game; here the lobby button only closes it).
#include "table/screen.h"

class POPUP_Time_up_clover : public PlaceholderScreen {
public:
  POPUP_Time_up_clover() : PlaceholderScreen("POPUP_Time_up_clover", "Btn_go_to_lobby") {}
  void KILL() { close(); }
};
