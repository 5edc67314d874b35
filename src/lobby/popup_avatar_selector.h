#pragma once
// The avatar selector "Popup_avatar_selector" (its fifteen avatars are built with the profile).
#include "ui/screen.h"

class POPUP_Avatar_selector : public PlaceholderScreen {
public:
  POPUP_Avatar_selector() : PlaceholderScreen("POPUP_Avatar_selector", "btn_ok") {}
  void kill() { close(); }
};
