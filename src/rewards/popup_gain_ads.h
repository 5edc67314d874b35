#pragma once
// The coin-gain notice: the coins gained, and an OK button.
#include <cstdint>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_GAIN_ADS : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_GAIN_Ads_or_Timer_GIFT";
  static constexpr Reminders HOLDS_BACK = reminders(ReminderKind::StarterOffer);
  static constexpr auto OPEN = [](auto& root) { root.Construct_POPUP_GAIN_WB(400); };
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill(); }
  POPUP_GAIN_ADS() : Screen("POPUP_GAIN_ADS", "POPUP_GAIN_ADS") {}
  void setup() override;

  int32_t Coin_gain = 0;  // input: the coins shown, in hundredths

  // Closes at once, without animation.
  void kill();
};
