#pragma once
// The grant notice: the amount text and the product's icon over a box
// that rises from the stage bottom; only its close button closes it.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_purchased_iap : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_purchased_iap";
  static constexpr Layer LAYER = Layer::PurchaseNotice;
  static constexpr auto OPEN = [](auto& root) {
    root.Construct_Popup_IAP_purchased_notif("+3", "iap_icon_value_joker");
  };
  POPUP_purchased_iap() : Screen("POPUP_purchased_iap", "POPUP_purchased_iap") {}
  void setup() override;

  // Inputs set by the constructor.
  std::string Text_to_display;  // the amount text
  std::string Sprite_to_load;   // symbol name of the product icon

  void call_kill_popup_settings() { kill_popup_settings(); }
  void kill_popup_settings();  // the coin sound, then the fade and shrink
};
