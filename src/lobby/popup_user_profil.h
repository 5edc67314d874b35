#pragma once
// The player profile "POPUP_USER_PROFIL": level, name and avatar picture (with its edit badge
// above it). A tap on the picture opens the avatar selector, the change-name button the name
// entry; both open over the profile, which stays open beneath them.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_user_profil : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_USER_PROFIL";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_USER_PROFIL(); };
  POPUP_user_profil();
  void setup() override;
  void dismiss() override { call_kill_popup_rateme(); }

  std::string Cell_linkage;  // the avatar symbol shown at the set-up
  void load_sprite_avatar(const std::string& symbol);
  void load_update_name_avatar();
  void call_popup_avatar();
  void call_keyboard();
  void call_kill_popup_rateme();
  void kill_popup_rateme();

protected:
  void on_closed() override;

private:
  Sprite* box_ = nullptr;
  DisplayObject* close_ = nullptr;
  DisplayObject* change_name_ = nullptr;
};
