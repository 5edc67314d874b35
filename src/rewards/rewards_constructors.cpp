// Constructors of the bonus, notice, information and statistics screens.
#include "core/flash_notice.h"
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gain_ads.h"
#include "rewards/popup_gift_notice.h"
#include "rewards/popup_info_flash_piggy.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "rewards/popup_stat_mission.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCT_POPUP_BONUS_CONNECTION() { open_screen<POPUP_bonusconnect>(*this, WhenOpen::Reorder); }

void GAME_ROOT::CONSTRUCT_Popup_info_flash_piggy() { open_flash_notice<POPUP_info_flash_piggy>(*this); }

void GAME_ROOT::CONSTRUCT_Popup_Stats_mission() { open_screen<POPUP_Stat_Mission>(*this, WhenOpen::Nothing); }

void GAME_ROOT::CONSTRUCT_popup_info_jackpot_piggy_clover() {
  // At 0,0 on top; an open screen is raised over what was opened after it, not built again.
  open_screen<POPUP_info_jackpot_piggy_clover>(*this, WhenOpen::ReorderAndRaise,
                                               [this](auto& s) { s.price_piggy_bank = GLB_PIGGY_IAP_price; });
}

void GAME_ROOT::call_info_jackpot_piggy_clover(PointerEvent& /*event*/) { CONSTRUCT_popup_info_jackpot_piggy_clover(); }

void GAME_ROOT::CONSTRUCT_POPUP_GIFT_INFO() { open_screen<POPUP_Gift_notice>(*this, WhenOpen::Nothing); }

// Scaled by DEVICE_RATIO about the stage centre; the coins lose their fraction.
void GAME_ROOT::Construct_POPUP_GAIN_WB(double coins) {
  open_screen<POPUP_GAIN_ADS>(*this, WhenOpen::Nothing, [this, coins](auto& s) {
    const Stage& st = *services().stage;
    s.scaleX = s.scaleY = DEVICE_RATIO;
    s.x = (st.stageWidth() - st.stageWidth() * DEVICE_RATIO) / 2;
    s.y = (st.stageHeight() - st.stageHeight() * DEVICE_RATIO) / 2;
    s.Coin_gain = to_int32(coins);
  });
}
