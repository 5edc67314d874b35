// Constructors of the shop, offer, ad and notice screens.
#include <string>

#include "core/game_root.h"
#include "services/popup_circle_loader_screen.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_iap.h"
#include "services/popup_joker_iap.h"
#include "services/popup_missing_credit.h"
#include "services/popup_no_more_ads_info.h"
#include "services/popup_purchased_iap.h"
#include "services/popup_rateme_bis.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCT_POPUP_IAP() { open_screen<POPUP_IAP>(*this, WhenOpen::Reorder); }

// The joker packs are not in the layer list: an open one is raised back to the top, where a
// re-order would otherwise leave it under the play screen.
void GAME_ROOT::CONSTRUCT_POPUP_JOKER_IAP() { open_screen<POPUP_joker_IAP>(*this, WhenOpen::ReorderAndRaise); }

void GAME_ROOT::CONSTRUCT_POPUP_Rateme() { open_screen<POPUP_Rateme_bis>(*this, WhenOpen::Reorder); }

void GAME_ROOT::Construct_POPUP_MISSING_COINS_INFO() { open_screen<POPUP_missing_credit>(*this, WhenOpen::Reorder); }

void GAME_ROOT::Construct_POPUP_EXCLUSIVE_STARTER() {
  open_screen<POPUP_Exclusive_starter_bis>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO() { open_screen<POPUP_NO_MORE_ADS_INFO>(*this, WhenOpen::Nothing); }

void GAME_ROOT::Construct_loading_circle_anim(int32_t seconds, const std::string& message) {
  open_screen<POPUP_circle_loader_screen>(*this, WhenOpen::Nothing, [&](auto& s) {
    s.timer_kill = seconds;
    s.msg_injected = message;
  });
}

// The purchase sound plays even when a notice is already open.
void GAME_ROOT::Construct_Popup_IAP_purchased_notif(const std::string& text, const std::string& icon) {
  PlaySound_iap_purchased();
  open_screen<POPUP_purchased_iap>(*this, WhenOpen::Nothing, [&](auto& s) {
    s.Text_to_display = text;
    s.Sprite_to_load = icon;
  });
}
