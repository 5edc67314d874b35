#pragma once
// The missing-coins prompt "popup_missing_credit": the player cannot pay a deal or a round; its
// go-to-shop button opens the shop, then closes the prompt.
#include <string_view>

#include "ui/screen.h"

class POPUP_missing_credit : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_missing_credit";
  POPUP_missing_credit() : Screen("POPUP_missing_credit", "POPUP_missing_credit") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill(); }
  void setup() override;
  void Close_and_goto_IAP();
  void kill() { close(); }

protected:
  void on_closing() override;

private:
  DisplayObject* close_ = nullptr;
};
