#pragma once
// The avatar selector "Popup_avatar_selector": fifteen avatars; a tap picks one at once (the
// widget and an open profile show it), the selector stays open until OK.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Avatar_selector : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "Popup_avatar_selector";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_AVATAR_SELECTOR(); };
  static constexpr int AVATAR_COUNT = 15;
  POPUP_Avatar_selector();
  void setup() override;
  void dismiss() override { call_kill_popup_avatar_selector(); }

  void call_avatar_select(int n);  // the tap on avatarN
  void call_kill_popup_avatar_selector();
  void kill();
};
