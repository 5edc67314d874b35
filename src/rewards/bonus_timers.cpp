// The connection bonus's readiness and the daily game unlock, run at start-up, on activation
// and by the one-second scheduler.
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
