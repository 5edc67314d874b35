// Closing the rewards screens by name from the lobby road.
#include "core/game_root.h"

// Each calls the open screen's own close (lands with its screen).
void GAME_ROOT::close_popup_Gift_notice() {}
void GAME_ROOT::close_popup_Stat_mission() {}
void GAME_ROOT::close_popup_info_jackpot_piggy_clover() {}
void GAME_ROOT::close_popup_bonusconnect() {}
void GAME_ROOT::close_popup_GAIN_Ads_or_Timer_GIFT() {}
