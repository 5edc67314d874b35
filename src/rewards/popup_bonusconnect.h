#pragma once
// The connection-bonus screen "popup_bonusconnect" (its ladder and claim are built with the bonus).
#include "table/screen.h"

class POPUP_bonusconnect : public PlaceholderScreen {
public:
  POPUP_bonusconnect() : PlaceholderScreen("POPUP_bonusconnect", "Btn_Settings_Close") {}
  void kill_popup_bonus_connec() { close(); }
};
