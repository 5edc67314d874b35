#pragma once
// The name entry "Popup_tap_name" (its keyboard is built with the name entry).
#include "ui/screen.h"

class POPUP_tap_name : public PlaceholderScreen {
public:
  POPUP_tap_name() : PlaceholderScreen("POPUP_tap_name", "Btn_close_ok") {}
  void kill() { close(); }
};
