#pragma once
// The gift-ready notice "popup_Gift_notice": its go-to-shop button opens the shop, then closes it.
#include <string_view>

#include "ui/screen.h"

class POPUP_Gift_notice : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Gift_notice";
  POPUP_Gift_notice() : Screen("POPUP_Gift_notice", "POPUP_Gift_notice") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_gift_coin(); }
  void setup() override;
  void Close_and_goto_IAP();
  void kill_popup_gift_coin() { close(); }

protected:
  void on_closing() override;
  void on_closed() override;

private:
  DisplayObject* close_ = nullptr;
};
