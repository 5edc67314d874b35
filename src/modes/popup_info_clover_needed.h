#pragma once
// The notice "popup_info_clover_needed": more clovers are needed to play the clover game.
#include <string_view>

#include "modes/clover_notice.h"
#include "ui/screen_traits.h"

class POPUP_info_clover_needed : public CloverNotice {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_info_clover_needed";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_popup_info_clover_needed(); };
  POPUP_info_clover_needed() : CloverNotice("POPUP_info_clover_needed") {}
};
