#pragma once
// The missing-coins notice "popup_missing_credit" (its go-to-shop button is built with the shop).
#include "table/screen.h"

class POPUP_missing_credit : public PlaceholderScreen {
public:
  POPUP_missing_credit() : PlaceholderScreen("POPUP_missing_credit", "Btn_info_miss_credit_Close") {}
  void kill() { close(); }
};
