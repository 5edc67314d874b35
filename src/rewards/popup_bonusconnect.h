#pragma once
// The connection-bonus screen "popup_bonusconnect" (its ladder and claim are built with the bonus).
#include <string_view>

#include "ui/screen.h"

class POPUP_bonusconnect : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_bonusconnect";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_bonus_connec(); }
  POPUP_bonusconnect() : PlaceholderScreen("POPUP_bonusconnect", "Btn_Settings_Close") {}
  void kill_popup_bonus_connec() { close(); }
};
