#pragma once
// The grant notice "popup_purchased_iap": the amount text and the product's icon over a box
// that rises from the stage bottom; only its close button closes it.
#include <string>
#include <string_view>

#include "ui/screen.h"

class POPUP_purchased_iap : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_purchased_iap";
  POPUP_purchased_iap() : Screen("POPUP_purchased_iap", "POPUP_purchased_iap") {}
  void setup() override;

  // Inputs set by the constructor.
  std::string Text_to_display;  // the amount text
  std::string Sprite_to_load;   // symbol name of the product icon

  void call_kill_popup_settings() { kill_popup_settings(); }
  void kill_popup_settings();  // the coin sound, then the fade and shrink
};
