#include "rewards/popup_reward_screen_dailymission.h"

#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

std::vector<int32_t> POPUP_reward_screen_dailymission::codes() const {
  GAME_ROOT* r = root();
  return r ? r->GLB_ARR_REWARD_MISSION : std::vector<int32_t>{};
}

void POPUP_reward_screen_dailymission::play_opening_sounds_and_effects() {
  GAME_ROOT* r = root();
  if (!r) return;
  r->PlaySound_Jackpot();
  r->Emit_topping_confetti_velvo_fx(0, 0);
}

// The target, then the mission's title between doubled quotes: 4x ''PAIR OF ACE''.
void POPUP_reward_screen_dailymission::write_header() {
  GAME_ROOT* r = root();
  if (auto* info = need<TextField>("LOGO_COLLECTION/tf_info_mission"); info && r)
    info->text(std::to_string(r->GLB_MISSION_SCORE_TO_REACH) + "x ''" + r->GLB_DAILY_MISSION_INFO + "''");
}

// The chest drops from above the stage to its centre while its shadow grows beneath it.
void POPUP_reward_screen_dailymission::animate_prize_in() {
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  chest_ = need("CHEST");
  shadow_ = need("SHADOW");
  if (DisplayObject* chest = chest_) {
    chest->scaleX = chest->scaleY = ratio;
    chest->x = st.stageWidth() / 2.0;
    chest->y = -chest->height();
    tween(chest->self(), 0.5, {.y = st.stageHeight() / 2.0}, Ease::BounceOut, 0.2);
  }
  if (DisplayObject* shadow = shadow_) {
    shadow->x = st.stageWidth() / 2.0;
    shadow->y = st.stageHeight() / 2.0 + 100 * ratio;
    shadow->scaleX = shadow->scaleY = 0.5 * ratio;
    tween(shadow->self(), 0.6, {.scaleX = ratio, .scaleY = ratio}, Ease::QuartOut);
  }
}

void POPUP_reward_screen_dailymission::hide_prize() {
  for (DisplayObject* piece : {chest_, shadow_})
    if (piece) {
      kill_tweens_of(piece);
      piece->visible = false;
    }
}

// The finished mission stays the current one until here: a new one starts at 0.
void POPUP_reward_screen_dailymission::after_close() {
  GAME_ROOT* r = root();
  if (!r) return;
  r->CHOOSE_RDM_DAILY_MISSION();
  r->REFRESH_DAILYMISSION_DISPLAY();
  r->UPDATE_MISSION_SCORE();
}
