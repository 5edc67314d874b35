#pragma once
// The starter offer "popup_Exclusive_starter": a time-limited coin pack for new players, its buy
// button pulsing until it is tapped or the offer closes.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Exclusive_starter_bis : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Exclusive_starter";
  static constexpr Layer LAYER = Layer::StarterOffer;
  static constexpr Reminders HOLDS_BACK = reminders(ReminderKind::ConnectionBonus);
  static constexpr auto OPEN = [](auto& root) { root.Construct_POPUP_EXCLUSIVE_STARTER(); };
  POPUP_Exclusive_starter_bis() : Screen("POPUP_Exclusive_starter_bis", "POPUP_Exclusive_starter_bis") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_starter_offer(); }
  void setup() override;
  // One pulse of the buy button: down to 0.9, back to 1, then again.
  void BTN_rate_bounce();
  void call_IAP_starter_offer();
  void kill_popup_starter_offer() { close(); }

protected:
  void on_closing() override;
  // Its removal lets the starter-offer reminder run again.
  void on_closed() override;

private:
  DisplayObject* box_ = nullptr;
  DisplayObject* buy_ = nullptr;
  DisplayObject* close_ = nullptr;
  bool bought_ = false;
};
