#pragma once
// The joker packs "POPUP_JOKER_IAP" (price buttons built with the shop's offers).
#include "ui/screen.h"

class POPUP_joker_IAP : public PlaceholderScreen {
public:
  POPUP_joker_IAP() : PlaceholderScreen("POPUP_joker_IAP", "Btn_close_ok") {}
  void kill() { close(); }
};
