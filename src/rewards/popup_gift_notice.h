/*
 * Sets up the shared ShopNotice with its own name and close button, and adds a hook that lowers
 * the root's gift flag after the close.
 */
#pragma once
// The gift-ready notice "popup_Gift_notice": its go-to-shop button opens the shop, then closes it.
#include <string_view>

#include "ui/screen_traits.h"
#include "ui/shop_notice.h"

class POPUP_Gift_notice : public ShopNotice {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Gift_notice";
  // A single kind goes through reminders() to become a set; two kinds are joined with | instead.
  static constexpr Reminders HOLDS_BACK = reminders(ReminderKind::ConnectionBonus);
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_GIFT_INFO(); };
  POPUP_Gift_notice() : ShopNotice("POPUP_Gift_notice", "Btn_info_gift_Close") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_gift_coin(); }
  void kill_popup_gift_coin() { close(); }

protected:
  void on_closed() override;
};
