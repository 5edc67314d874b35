#pragma once
// The player profile "POPUP_USER_PROFIL" (its level, name and avatar are built with the profile).
#include <string>

#include "ui/screen.h"

class POPUP_user_profil : public PlaceholderScreen {
public:
  POPUP_user_profil() : PlaceholderScreen("POPUP_user_profil", "Btn_rateme_Close") {}
  std::string Cell_linkage;
  void load_sprite_avatar(const std::string& symbol) { Cell_linkage = symbol; }
  void load_update_name_avatar() {}
  void kill_popup_rateme() { close(); }
};
