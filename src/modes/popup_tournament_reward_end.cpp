// The tournament reward screen.
#include "modes/popup_tournament_reward_end.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

namespace {

// Shows the final rank, score and prize from the root and pays the prize into the cash when the
// player taps the button. setup() places and fills the box, then Call_Pay_joker() adds the prize,
// refreshes the cash displays, marks the tournament as no longer running and closes. kill() closes
// without paying. The banner is hidden in on_closing() and not in the pay step, so it does not
// depend on a tap.
void set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

}  // namespace

void POPUP_Tournament_reward_end::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  const Stage& st = *services().stage;
  // 1. Backdrop and the box sliding up from the bottom.
  layout_backdrop(0.6);
  if (DisplayObject* box = layout_box()) {
    // layout_box() leaves the box at its resting place, which must be saved before the box moves.
    // With y at the box's centre, a stage height of 1000 and a box height of 600 start it at 1300,
    // its top edge just on the stage's bottom.
    const double to = box->y;
    box->y = st.stageHeight() + box->height() / 2;
    tween(box->self(), 0.8, {.y = to}, Ease::QuartOut);
  }
  // 2-3. Analytics, banner, sounds and effects.
  r->SEND_AMPLITUDE_TOURNAMENT_DATA();
  r->SHOW_AD_BANNER_NOW();
  r->PlaySound_Jackpot();
  r->PlaySoundFX_reward_coin();
  r->EMIT_PARTICLE_CASH_ADD(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
  r->EMIT_PARTICLE_COIN_CONFETTI(0, 0);
  r->Emit_Delicious_POWDER_FX();
  // 4. Texts.
  const std::string rank = "# " + std::to_string(r->GLB_END_RANK_TOURNAMENT_PLAYER);
  set_text(need<TextField>("UI_box/tf_rank_txt"), rank);
  set_text(need<TextField>("UI_box/mini_rank_txt"), rank);
  set_text(need<TextField>("UI_box/tf_score_txt"), std::to_string(r->GLB_END_SCORE_TOURNAMENT_PLAYER));
  set_text(need<TextField>("UI_box/tf_big_prize_txt"), r->Number_formatter(r->GLB_TOURNAMENT_PRIZE_TO_GIVE, 0, 1));
  set_text(need<TextField>("UI_box/mini_prize_txt"), number_to_text(r->GLB_TOURNAMENT_PRIZE_TO_GIVE));
  set_text(need<TextField>("UI_box/Good_job_txt"), "Good Job " + r->GLB_NAME_AVATAR);
  load_update_name_avatar();
  set_text(need<TextField>("UI_box/Prize_pool_txt"), r->Number_formatter(r->GLB_TOURNAMENT_PRIZE_POOL, 0, 1));
  for (size_t i = 0; i < 4; ++i) {
    // Tiers past the end of the list count as 0, so a short list still fills all four fields.
    const double prize = i < r->GLB_TOURNAMENT_PRIZE_LIST.size() ? r->GLB_TOURNAMENT_PRIZE_LIST[i] : 0;
    set_text(need<TextField>("UI_box/Rank_prize_" + std::to_string(i + 1) + "_txt"), r->Number_formatter(prize, 0, 1));
  }
  // Only the label changes: the tap still runs Call_Pay_joker(), which adds 0 and closes the
  // screen.
  if (r->GLB_TOURNAMENT_PRIZE_TO_GIVE == 0) set_text(need<TextField>("UI_box/BTN_pay/tf_info_btn_text"), "Try Again!");
  // 5. The player's avatar.
  load_sprite_avatar(r->GLB_AVATAR_ICON);
  on_tap(
      need("UI_box/BTN_pay"), [this] { Call_Pay_joker(); }, Feedback::Bounce);
}

void POPUP_Tournament_reward_end::load_update_name_avatar() {
  if (GAME_ROOT* r = root()) set_text(need<TextField>("UI_box/mini_player_name_txt"), r->GLB_NAME_AVATAR);
}

// Can be called again with another symbol: the old avatar is found by its fixed name and removed
// first. The new one becomes a child of the box, in whose coordinates the placeholder's position
// is given, so it slides in with the box.
void POPUP_Tournament_reward_end::load_sprite_avatar(const std::string& symbol) {
  auto* box = need<Sprite>("UI_box");
  DisplayObject* place = need("UI_box/position_avatar_icon");
  if (!box || !place) return;
  if (DisplayObject* old = optional_part(*box, "avatar_player_profilmenu")) box->removeChild(old);
  DisplayPtr avatar = services().symbols.create(symbol);
  avatar->name = "avatar_player_profilmenu";
  avatar->scaleX = avatar->scaleY = 0.5;
  avatar->x = place->x;
  avatar->y = place->y;
  avatar->mouseEnabled = false;
  box->addChild(avatar);
}

void POPUP_Tournament_reward_end::Call_Pay_joker() {
  GAME_ROOT* r = root();
  if (!r || collected_ || closing()) return;
  // Set before the cash changes, so a call made from within the steps below cannot pay twice.
  collected_ = true;
  r->GLB_CASH_AMOUNT += r->GLB_TOURNAMENT_PRIZE_TO_GIVE;
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  r->GLB_TOURNAMENT_RUNNING = false;
  r->collect_tournament_prize();
  close();
}

void POPUP_Tournament_reward_end::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
}
