// Screen constructors of the root: each adds its screen under its display name only when no
// child of that name exists; the shop's kill by name, and the press bounce.
#include <string>

#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "modes/popup_clover_info_bet.h"
#include "modes/popup_info_clover_needed.h"
#include "modes/popup_info_flash_clover.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_tournament_prelevel.h"
#include "modes/popup_warning_drawing_card.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gain_ads.h"
#include "rewards/popup_gift_notice.h"
#include "rewards/popup_info_flash_piggy.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "rewards/popup_stat_mission.h"
#include "services/popup_circle_loader_screen.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_iap.h"
#include "services/popup_joker_iap.h"
#include "services/popup_missing_credit.h"
#include "services/popup_no_more_ads_info.h"
#include "services/popup_purchased_iap.h"
#include "services/popup_rateme_bis.h"
#include "table/open_screen.h"
#include "table/popup_joker_doubleup.h"

void raise_open_screen(GAME_ROOT& root, DisplayObject* open, WhenOpen when_open) {
  if (when_open == WhenOpen::Nothing) return;
  auto keep = open->weak_from_this().lock();
  root.Make_sure_UI_layers_well_ordered();
  if (when_open == WhenOpen::ReorderAndRaise && open->parent() == &root)
    root.setChildIndex(open, root.numChildren() - 1);
}

// ---- screens that restore the layer order when they are already open ----

void GAME_ROOT::CONSTRUCT_POPUP_IAP() { open_screen<POPUP_IAP>(*this, "popup_IAP", WhenOpen::Reorder); }

void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL() {
  open_screen<POPUP_TOURNAMENT_Prelevel>(*this, "POPUP_TOURNAMENT_PRELEVEL", WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCT_POPUP_JOKER_DOUBLEUP() {
  open_screen<POPUP_joker_doubleup>(*this, "POPUP_JOKER_DOUBLEUP", WhenOpen::Reorder);
}

// The joker packs are not in the layer list: an open one is raised back to the top, where a
// re-order would otherwise leave it under the play screen.
void GAME_ROOT::CONSTRUCT_POPUP_JOKER_IAP() {
  open_screen<POPUP_joker_IAP>(*this, "POPUP_JOKER_IAP", WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_BONUS_CONNECTION() {
  open_screen<POPUP_bonusconnect>(*this, "popup_bonusconnect", WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCT_POPUP_Rateme() { open_screen<POPUP_Rateme_bis>(*this, "popup_Rateme", WhenOpen::Reorder); }

void GAME_ROOT::Construct_POPUP_MISSING_COINS_INFO() {
  open_screen<POPUP_missing_credit>(*this, "popup_missing_credit", WhenOpen::Reorder);
}

void GAME_ROOT::Construct_POPUP_EXCLUSIVE_STARTER() {
  open_screen<POPUP_Exclusive_starter_bis>(*this, "popup_Exclusive_starter", WhenOpen::Reorder);
}

// ---- screens that change nothing when they are already open ----

// The two flash notices stand at the centre of the pay table's right-hand block.
template <class T>
static void open_flash_notice(GAME_ROOT& root, const std::string& name) {
  open_screen<T>(root, name, WhenOpen::Nothing, [&root](T& notice) {
    const double table_x = root.container_table_info_gain ? root.container_table_info_gain->x : 0;
    notice.x = table_x + root.GLB_Block_jackpot_center_X * root.DEVICE_RATIO;
    notice.y = root.GLB_Table_H_max / 2.0 * root.DEVICE_RATIO;
  });
}

void GAME_ROOT::CONSTRUCT_Popup_info_flash_piggy() {
  open_flash_notice<POPUP_info_flash_piggy>(*this, "popup_info_flash_piggy");
}

void GAME_ROOT::CONSTRUCT_Popup_INFO_FLASH_Clover() {
  open_flash_notice<POPUP_INFO_FLASH_Clover>(*this, "popup_INFO_FLASH_Clover");
}

void GAME_ROOT::CONSTRUCT_popup_Warning_drawing_card() {
  open_screen<POPUP_Warning_drawing_card>(*this, "popup_Warning_drawing_card", WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_popup_info_clover_needed() {
  open_screen<POPUP_info_clover_needed>(*this, "popup_info_clover_needed", WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_Popup_Stats_mission() {
  open_screen<POPUP_Stat_Mission>(*this, "popup_Stat_mission", WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_popup_Time_up_clover() {
  open_screen<POPUP_Time_up_clover>(*this, "popup_Time_up_clover", WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_popup_info_jackpot_piggy_clover() {
  open_screen<POPUP_info_jackpot_piggy_clover>(*this, "popup_info_jackpot_piggy_clover", WhenOpen::Nothing,
                                               [this](auto& s) { s.price_piggy_bank = GLB_PIGGY_IAP_price; });
}

void GAME_ROOT::call_info_jackpot_piggy_clover(PointerEvent& /*event*/) { CONSTRUCT_popup_info_jackpot_piggy_clover(); }

void GAME_ROOT::CONSTRUCT_popup_info_bet_clover() {
  open_screen<POPUP_CLOVER_info_bet>(*this, "popup_CLOVER_info_bet", WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_POPUP_GIFT_INFO() {
  open_screen<POPUP_Gift_notice>(*this, "popup_Gift_notice", WhenOpen::Nothing);
}

// Scaled by DEVICE_RATIO about the stage centre; the coins lose their fraction.
void GAME_ROOT::Construct_POPUP_GAIN_WB(double coins) {
  open_screen<POPUP_GAIN_ADS>(*this, "popup_GAIN_Ads_or_Timer_GIFT", WhenOpen::Nothing, [this, coins](auto& s) {
    const Stage& st = *services().stage;
    s.scaleX = s.scaleY = DEVICE_RATIO;
    s.x = (st.stageWidth() - st.stageWidth() * DEVICE_RATIO) / 2;
    s.y = (st.stageHeight() - st.stageHeight() * DEVICE_RATIO) / 2;
    s.Coin_gain = to_int32(coins);
  });
}

void GAME_ROOT::CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR() {
  open_screen<POPUP_gameplay_selector>(*this, "popup_gameplay_selector", WhenOpen::Nothing,
                                       [this](auto& s) { s.price_piggy_bank = GLB_PIGGY_IAP_price; });
}

void GAME_ROOT::CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO() {
  open_screen<POPUP_NO_MORE_ADS_INFO>(*this, "popup_NO_MORE_ADS_INFO", WhenOpen::Nothing);
}

void GAME_ROOT::Construct_loading_circle_anim(int32_t seconds, const std::string& message) {
  open_screen<POPUP_circle_loader_screen>(*this, "popup_circle_loader_screen", WhenOpen::Nothing, [&](auto& s) {
    s.timer_kill = seconds;
    s.msg_injected = message;
  });
}

// The purchase sound plays even when a notice is already open.
void GAME_ROOT::Construct_Popup_IAP_purchased_notif(const std::string& text, const std::string& icon) {
  PlaySound_iap_purchased();
  open_screen<POPUP_purchased_iap>(*this, "popup_purchased_iap", WhenOpen::Nothing, [&](auto& s) {
    s.Text_to_display = text;
    s.Sprite_to_load = icon;
  });
}

// ---- closing by name, press bounce ----

void GAME_ROOT::KILL_POPUP_IAP() {
  if (auto* shop = child_as<POPUP_IAP>("popup_IAP")) shop->kill_popup_IAP();
}

void GAME_ROOT::Bounce_motion_effect(DisplayObject* target) {
  if (!target) return;
  kill_tweens_of(target);
  target->scaleX = target->scaleY = 0.8;
  if (auto shared = target->weak_from_this().lock())
    tween(shared, 0.2, {.scaleX = DEVICE_RATIO, .scaleY = DEVICE_RATIO}, Ease::QuartOut);
}
