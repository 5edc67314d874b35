#pragma once
// The joker packs "POPUP_JOKER_IAP": three packs of 3, 8 and 16 jokers with their prices.
#include <array>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_joker_IAP : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_JOKER_IAP";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_JOKER_IAP(); };
  POPUP_joker_IAP();
  void dismiss() override { kill(); }
  void setup() override;
  void Call_joker_price1() { buy_pack(1); }
  void Call_joker_price2() { buy_pack(2); }
  void Call_joker_price3() { buy_pack(3); }
  void kill() { close(); }

protected:
  void on_closing() override;
  void on_closed() override;  // the close removed the parts

private:
  // Pack n: the shop's grant off the desktop; on the desktop its jokers are given at once.
  void buy_pack(int n);
  bool bought_ = false;
  // Looked up with the art: a close or a purchase may come before the set-up.
  DisplayObject* girl_ = nullptr;                  // "GIRL_SPEAK"
  std::array<DisplayObject*, 3> price_buttons_{};  // "UI_box/BTN_price_1" to "_3"
};
