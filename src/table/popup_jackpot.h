#pragma once
// The jackpot screen: the amount won, and a collect button that closes it.
#include <cmath>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_jackpot : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_jackpot";
  static constexpr auto OPEN = [](auto& root) { root.Construct_POPUP_GAIN_JACKPOT(); };
  POPUP_jackpot() : Screen("POPUP_jackpot", "POPUP_jackpot") {}
  void setup() override;
  void kill_popup_settings() { close(); }
  void kill() { kill_popup_settings(); }

  // Input: the jackpot paid, in hundredths, taken before the jackpot restarts.
  double Amount_won = NAN;
};
