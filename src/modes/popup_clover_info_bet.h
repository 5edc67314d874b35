#pragma once
// The notice "popup_CLOVER_info_bet": the denomination is fixed in the clover game (the bar's
// bet buttons open it there).
#include <string_view>

#include "modes/clover_notice.h"
#include "ui/screen_traits.h"

class POPUP_CLOVER_info_bet : public CloverNotice {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_CLOVER_info_bet";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_popup_info_bet_clover(); };
  POPUP_CLOVER_info_bet() : CloverNotice("POPUP_CLOVER_info_bet") {}
};
