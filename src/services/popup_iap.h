#pragma once
// The shop "popup_IAP" (its catalogue bars, videos and gift box are built with the shop).
#include "table/screen.h"

class POPUP_IAP : public PlaceholderScreen {
public:
  POPUP_IAP() : PlaceholderScreen("POPUP_IAP", "Btn_IAP_Close") {}
  void kill_popup_IAP() { close(); }
};
