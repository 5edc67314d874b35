#pragma once
// The settings screen "Popup_Settings" (its switches, id and version are built with the settings).
#include "ui/screen.h"

class POPUP_Settings : public PlaceholderScreen {
public:
  POPUP_Settings() : PlaceholderScreen("POPUP_Settings", "Btn_Settings_Close") {}
  void kill_popup_settings() { close(); }
};
