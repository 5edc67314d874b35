#pragma once
// The cheat panel "POPUP_HACK_CARD": opened only by the settings' close while the debug switch
// is on (nothing in the game sets it). Showing it adds 10000 to the cash.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Hack_card : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_HACK_CARD";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_HACK_CARD(); };
  POPUP_Hack_card();
  void setup() override;
};
