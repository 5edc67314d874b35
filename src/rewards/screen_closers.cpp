// Closing the rewards screens by name from the lobby road.
#include "core/game_root.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gain_ads.h"
#include "rewards/popup_gift_notice.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "rewards/popup_stat_mission.h"

// Each calls the open screen's own close.
void GAME_ROOT::close_popup_Gift_notice() {
  // The lookup gives null when no such screen is open, and the call then does nothing.
  if (auto* s = child_as<POPUP_Gift_notice>("popup_Gift_notice")) s->kill_popup_gift_coin();
}
void GAME_ROOT::close_popup_Stat_mission() {
  // The text must equal the name the screen was opened under, or the lookup finds nothing.
  if (auto* s = child_as<POPUP_Stat_Mission>("popup_Stat_mission")) s->kill_popup_stats();
}
void GAME_ROOT::close_popup_info_jackpot_piggy_clover() {
  if (auto* s = child_as<POPUP_info_jackpot_piggy_clover>("popup_info_jackpot_piggy_clover"))
    s->KILL_popup_info_jackpot_piggy_clover();
}
void GAME_ROOT::close_popup_bonusconnect() {
  // CONSTRUCT_POPUP_BONUS_CONNECTION passes this same name when it opens the screen, so change
  // both together.
  if (auto* s = child_as<POPUP_bonusconnect>("popup_bonusconnect")) s->kill_popup_bonus_connec();
}
void GAME_ROOT::close_popup_GAIN_Ads_or_Timer_GIFT() {
  if (auto* s = child_as<POPUP_GAIN_ADS>("popup_GAIN_Ads_or_Timer_GIFT")) s->kill();
}
