#pragma once
// The notice that the clover game cannot open during a hand, "popup_Warning_drawing_card".
#include <string_view>

#include "ui/screen.h"

class POPUP_Warning_drawing_card : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Warning_drawing_card";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_warning_notif_drawing(); }
  POPUP_Warning_drawing_card() : PlaceholderScreen("POPUP_Warning_drawing_card", "Btn_info_Close") {}
  void setup() override {
    PlaceholderScreen::setup();
    on_tap(part("UI_box/Btn_close_ok"), [this] { kill_popup_warning_notif_drawing(); });
  }
  void kill_popup_warning_notif_drawing() { close(); }
};
