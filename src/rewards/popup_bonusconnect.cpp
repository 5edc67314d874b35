/*
 * Runs the claim from opening to close. Setup draws the gauge and arrows once from the stored day,
 * then a one-second timer keeps the countdown and the readiness flag up to date from the last
 * claim date. A claim runs that same tick first, so it decides on the present moment and not on an
 * older flag, then pays, moves the day on, saves and closes.
 */
#include "rewards/popup_bonusconnect.h"

#include <algorithm>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "rewards/bonus_rules.h"

void POPUP_bonusconnect::setup() {
  GAME_ROOT* r = root();
  close_ = close_button("Btn_Settings_Close");
  on_tap(close_, [this] { kill_popup_bonus_connec(); });
  layout_backdrop(0.6);
  if (r) r->SHOW_AD_BANNER_NOW();
  box_ = layout_box();
  put_on_box_corner(close_);
  timer_txt_ = need<TextField>("UI_box/timer_txt");
  claim_ = need("UI_box/BTN_CLAIM");
  SET_GAUGE_POZY();
  // The box rises from the stage's bottom edge back to the centre.
  if (box_) {
    const double centre_y = box_->y;
    box_->y = services().stage->stageHeight();
    tween(box_->self(), 0.8, {.y = centre_y}, Ease::BackOut);
  }
  on_tap(
      claim_, [this] { Call_Claim_reward_bonus_connect(); }, Feedback::Bounce);
  SET_ARROW_COLOR();
  my_timer_timeleft_reward = std::make_shared<Timer>(1000);
  my_timer_timeleft_reward->on_tick = [this] { onTimer_timeleft_reward_BONUS(); };
  my_timer_timeleft_reward->start();
  timeleft_txt = "--:--:--";
  // Fills the countdown and sets the button's brightness at once, so the placeholder does not stay
  // up until a timer tick.
  onTimer_timeleft_reward_BONUS();
}

// Day + 1 of seven parts of the gauge show filled: the gauge rises from below its mask.
void POPUP_bonusconnect::SET_GAUGE_POZY() {
  GAME_ROOT* r = root();
  DisplayObject* gauge = need("UI_box/Gauge_yellow");
  DisplayObject* mask = need("UI_box/mask_gauge");
  if (!r || !gauge || !mask) return;
  const Rect m = mask->bounds_in(gauge->parent());
  const int32_t day = std::clamp(r->GLB_connexion_day, 0, bonus::LAST_BONUS_STEP);
  // With the mask at y 300 and 140 high, each part is 20: day 0 puts the gauge at 280 and day 2 at
  // 240.
  gauge->y = m.y - (day + 1) * m.height / 7.0;
  // The mask's rectangle is in the parent's coordinates and maskRect in the gauge's own. The
  // matrix includes y, so this must follow the move above.
  gauge->maskRect = gauge->local_matrix().inverted().apply(m);
  mask->visible = false;
}

// The arrows up to the coming day bright, the rest dimmed.
void POPUP_bonusconnect::SET_ARROW_COLOR() {
  GAME_ROOT* r = root();
  const int32_t day = r ? r->GLB_connexion_day : 0;
  // Day 2 lights arrows 1 to 3. The day is not clamped here: a negative one dims them all.
  for (int n = 1; n <= 7; ++n)
    if (DisplayObject* a = need("UI_box/arrow_green_D" + std::to_string(n))) a->alpha = n <= day + 1 ? 1.0 : 0.5;
}

void POPUP_bonusconnect::onTimer_timeleft_reward_BONUS() {
  GAME_ROOT* r = root();
  if (!r) return;
  const Date now;
  // Moving now back by the wait turns time passed into time left: with a 24-hour wait and a claim
  // 6 hours ago, the shifted date lies 18 hours before the claim.
  current_date_shifted = Date(now.getTime() - bonus::BONUS_WAIT_MS);
  timeleft_txt =
      "( Next in: " + r->getHours_BetweenDates(current_date_shifted, r->GLB_lastDate_BonusConnex_claimed) + " )";
  r->GLB_BONUS_CONNEXION_READY = bonus::connection_bonus_ready(r->GLB_lastDate_BonusConnex_claimed, now);
  if (r->GLB_BONUS_CONNEXION_READY) timeleft_txt = "Bonus available!";
  if (claim_) claim_->alpha = r->GLB_BONUS_CONNEXION_READY ? 1.0 : 0.6;
  if (timer_txt_) timer_txt_->text(timeleft_txt);
}

void POPUP_bonusconnect::Call_Claim_reward_bonus_connect() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  onTimer_timeleft_reward_BONUS();
  if (!r->GLB_BONUS_CONNEXION_READY) {
    r->show_band_message("Bonus not available yet!");
    return;
  }
  const Stage& st = *services().stage;
  r->PlaySound_Jackpot();
  r->PlaySoundFX_reward_coin();
  r->EMIT_PARTICLE_CASH_ADD(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
  r->EMIT_PARTICLE_COIN_CONFETTI(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
  r->Emit_Delicious_POWDER_FX();
  r->GLB_BONUS_CONNEXION_READY = false;
  StoreCommit commit(*services().stores);  // the used step and its cash land together
  const int32_t day = std::clamp(r->GLB_connexion_day, 0, bonus::LAST_BONUS_STEP);
  // A day beyond the gains table pays nothing, yet the step still counts as used.
  if (day < static_cast<int32_t>(r->GLB_ARRAY_GAINS_BONUS_CONNECT.size()))
    r->GLB_CASH_AMOUNT += r->GLB_ARRAY_GAINS_BONUS_CONNECT[day];
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  r->REFRESH_CASH_GAUGE_GAMEPLAY_SELECTOR();
  r->GLB_lastDate_BonusConnex_claimed = Date();
  // Built on the clamped day, so a stored value out of range is brought back onto the ladder; the
  // last step wraps to 0.
  r->GLB_connexion_day = day < bonus::LAST_BONUS_STEP ? day + 1 : 0;
  r->SAVE_LAST_CONNEXION_BONUS_INFOS();
  r->save_claimed_cash();
  kill_popup_bonus_connec();
}

// The countdown ends as the close begins, so no tick reaches a removed screen.
void POPUP_bonusconnect::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
  if (my_timer_timeleft_reward) {
    my_timer_timeleft_reward->stop();
    my_timer_timeleft_reward->on_tick = nullptr;
  }
}
