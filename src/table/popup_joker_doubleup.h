#pragma once
// The joker rescue "POPUP_JOKER_DOUBLEUP" (its pay button is built with the double-up).
#include "table/screen.h"

class POPUP_joker_doubleup : public PlaceholderScreen {
public:
  POPUP_joker_doubleup() : PlaceholderScreen("POPUP_joker_doubleup", "Btn_close_ok") {}
  void kill() { close(); }
};
