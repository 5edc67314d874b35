// The connection bonus's readiness, the daily game unlock and the gift reminder, run at
// start-up, on activation and by the one-second scheduler.
#include "core/game_root.h"
#include "rewards/bonus_rules.h"

void GAME_ROOT::CHECK_DATE_LAST_CONNEXION_BONUS() {
  GLB_BONUS_CONNEXION_READY = bonus::connection_bonus_ready(GLB_lastDate_BonusConnex_claimed, Date());
}

// On a new day of the month one step runs, and the check's date moves whether or not the
// step changed anything; the same day number a month later is no new day.
void GAME_ROOT::CHECK_DATE_LAST_DAILY_UNLOCK_GAME() {
  const Date now;
  if (!bonus::new_day_of_month(GLB_lastDate_daily_unlock_game, now)) return;
  UPDATE_ARRAY_DAILY_GAMES_UNLOCKING();
  GLB_lastDate_daily_unlock_game = now;
}

void GAME_ROOT::UPDATE_ARRAY_DAILY_GAMES_UNLOCKING() {
  if (bonus::daily_unlock_step(GLB_CLASSIC_GAME_LIST_UNLOCKED)) GLB_DAILY_GAME_TO_UNLOCK_READY = true;
}

// The one-second scheduler's gift reminder: due the interval's minutes after the last claim
// (milliseconds dropped). An unreadable claim date counts as long past, so the gift is ready.
void GAME_ROOT::gift_reminder() {
  if (first_use_unfinished()) return;
  if (count_timer_reminder_gift_box <= 60) return;
  // The reminder comes once the renewal moment is no later than now (the menu calls the gift
  // ready a millisecond after that moment).
  const Date due = bonus::gift_renewal_moment(GLB_Date_last_Deluxe_coin_offer, GLB_DELUXE_COIN_OFFER_renew_interval);
  if (due.valid() && due.getTime() > Date().getTime()) {
    GLB_POPUP_GIFT_INFO = false;
    return;
  }
  if (reminder_held_back(ReminderKind::Gift)) return;
  count_timer_reminder_gift_box = 0;
  CONSTRUCT_POPUP_GIFT_INFO();
  GLB_POPUP_GIFT_INFO = true;
}
