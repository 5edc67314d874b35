// The road to the lobby: open the main menu, close the bar and every screen that may lie over
// it (each by its own close), restore the layer order and close the hint over the cards.
#include <utility>

#include "core/game_root.h"

void GAME_ROOT::MAIN_MENU_LAUNCHER() {
  CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR();
  using Close = void (GAME_ROOT::*)();
  static const std::pair<const char*, Close> closers[] = {
      {"bottom_HUD_Actionphase", &GAME_ROOT::close_bottom_HUD_Actionphase},
      {"popup_Gift_notice", &GAME_ROOT::close_popup_Gift_notice},
      {"popup_IAP", &GAME_ROOT::KILL_POPUP_IAP},
      {"popup_Stat_mission", &GAME_ROOT::close_popup_Stat_mission},
      {"popup_info_jackpot_piggy_clover", &GAME_ROOT::close_popup_info_jackpot_piggy_clover},
      {"popup_bonusconnect", &GAME_ROOT::close_popup_bonusconnect},
      {"popup_Warning_drawing_card", &GAME_ROOT::close_popup_Warning_drawing_card},
      {"popup_Time_up_clover", &GAME_ROOT::close_popup_Time_up_clover},
      {"popup_missing_credit", &GAME_ROOT::close_popup_missing_credit},
      {"popup_GAIN_Ads_or_Timer_GIFT", &GAME_ROOT::close_popup_GAIN_Ads_or_Timer_GIFT},
      {"popup_Exclusive_starter", &GAME_ROOT::close_popup_Exclusive_starter},
  };
  for (const auto& [display_name, close] : closers)
    if (getChildByName(display_name)) (this->*close)();
  Make_sure_UI_layers_well_ordered();
  CALL_KILL_INFO_BOX_OVERLAY();
}
