#pragma once
// The notice "popup_Warning_drawing_card": the clover game cannot open while a hand is in play.
// The road to the lobby closes it too.
#include <string_view>

#include "modes/clover_notice.h"
#include "ui/screen_traits.h"

class POPUP_Warning_drawing_card : public CloverNotice {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Warning_drawing_card";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_popup_Warning_drawing_card(); };
  POPUP_Warning_drawing_card() : CloverNotice("POPUP_Warning_drawing_card") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_warning_notif_drawing(); }
  void kill_popup_warning_notif_drawing() { kill_popup_settings(); }
};
