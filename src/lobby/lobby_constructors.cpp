// The lobby's screen constructors and the spreading of a new avatar or name. None of these
// screens is in the layer list, so a re-order leaves them under the main menu: a request for
// one that is open re-orders the layers and then brings it back to the top, where it can be
// reached again.
#include <string>

#include "core/game_root.h"
#include "lobby/popup_all_best_classics.h"
#include "lobby/popup_avatar_selector.h"
#include "lobby/popup_gameplay_selector.h"
#include "lobby/popup_tap_name.h"
#include "lobby/popup_user_profil.h"
#include "lobby/profil_avatar_user_widget.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR() {
  open_screen<POPUP_gameplay_selector>(*this, "popup_gameplay_selector", WhenOpen::Nothing,
                                       [this](auto& s) { s.price_piggy_bank = GLB_PIGGY_IAP_price; });
}

void GAME_ROOT::CONSTRUCT_POPUP_USER_PROFIL() {
  open_screen<POPUP_user_profil>(*this, "POPUP_USER_PROFIL", WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_AVATAR_SELECTOR() {
  open_screen<POPUP_Avatar_selector>(*this, "Popup_avatar_selector", WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_TAP_NAME() {
  open_screen<POPUP_tap_name>(*this, "Popup_tap_name", WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_ALL_CLASSICS() {
  open_screen<POPUP_All_best_classics>(*this, WhenOpen::ReorderAndRaise);
}

namespace {
profil_avatar_user_widget_563* menu_widget(const GAME_ROOT& root) {
  auto* menu = root.child_as<POPUP_gameplay_selector>("popup_gameplay_selector");
  return menu ? menu->child_as<profil_avatar_user_widget_563>("BTN_Widget_avatar") : nullptr;
}
}  // namespace

void GAME_ROOT::UPDATE_GLOBAL_AVATAR_PICS(const std::string& symbol) {
  if (auto* widget = menu_widget(*this)) widget->load_sprite_avatar(symbol);
  if (auto* profile = child_as<POPUP_user_profil>("POPUP_USER_PROFIL")) profile->load_sprite_avatar(symbol);
}

void GAME_ROOT::UPDATE_NAME_AVATAR() {
  if (auto* widget = menu_widget(*this)) widget->load_update_name_avatar();
  if (auto* profile = child_as<POPUP_user_profil>("POPUP_USER_PROFIL")) profile->load_update_name_avatar();
}
