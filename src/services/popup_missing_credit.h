#pragma once
// The missing-coins prompt "popup_missing_credit": the player cannot pay a deal or a round; its
// go-to-shop button opens the shop, then closes the prompt.
#include <string_view>

#include "ui/screen_traits.h"
#include "ui/shop_notice.h"

class POPUP_missing_credit : public ShopNotice {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_missing_credit";
  static constexpr Layer LAYER = Layer::MissingCoins;
  static constexpr auto OPEN = [](auto& root) { root.Construct_POPUP_MISSING_COINS_INFO(); };
  POPUP_missing_credit() : ShopNotice("POPUP_missing_credit", "Btn_info_miss_credit_Close") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill(); }
  void kill() { close(); }
};
