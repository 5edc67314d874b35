// The first-launch store "SO_First_Launch_Date" and the tournament store
// "SO_date_refresh_LBoard_tournament".
#include "core/game_root.h"
#include "core/stores_names.h"
#include "core/stores_read.h"

void GAME_ROOT::SO_SAVE_DATE_FIRST_LAUNCH() {
  rewrite_store(store_names::first_launch, SO_First_Launch_Date,
                [&](Store& store) { store.set("very_first_launch_date", GLB_very_first_launch_date); });
}

// Each key present and sound replaces its field; any other leaves the field as it is.
void GAME_ROOT::SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT() {
  const Store& store = open_store(store_names::tournament, SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT);
  hold_store(store_names::tournament);
  if (auto d = stored::date(store.get("date_refresh_score"))) GLB_DATE_REFRESH_SCORE_TOURNAMENT = *d;
  if (auto d = stored::date(store.get("date_start_tournament"))) GLB_DATE_START_TOURNAMENT = *d;
  GLB_TOURNAMENT_SCORE_PLAYER = stored::int_or(store.get("tournament_score_player"), GLB_TOURNAMENT_SCORE_PLAYER);
  GLB_ROUND_AMOUNT_TOURNAMENT =
      stored::int_or(store.get("tournament_round_amount_player"), GLB_ROUND_AMOUNT_TOURNAMENT);
  GLB_REBOOT_TOURNAMENT_DATE = stored::bool_or(store.get("tournament_reboot"), GLB_REBOOT_TOURNAMENT_DATE);
  GLB_TOURNAMENT_RUNNING = stored::bool_or(store.get("tournament_running"), GLB_TOURNAMENT_RUNNING);
}

// The score moves restart from the moment of leaving: none are made up for the time away.
void GAME_ROOT::SO_SAVE_NEWDATE_REFRESH_SCORE_PLAYER_TOURNAMENT() {
  GLB_DATE_REFRESH_SCORE_TOURNAMENT = Date();
  rewrite_store(store_names::tournament, SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT, [&](Store& store) {
    store.set("date_refresh_score", GLB_DATE_REFRESH_SCORE_TOURNAMENT);
    store.set("date_start_tournament", GLB_DATE_START_TOURNAMENT);
    store.set("tournament_score_player", GLB_TOURNAMENT_SCORE_PLAYER);
    store.set("tournament_round_amount_player", GLB_ROUND_AMOUNT_TOURNAMENT);
    store.set("tournament_reboot", GLB_REBOOT_TOURNAMENT_DATE);
    store.set("tournament_running", GLB_TOURNAMENT_RUNNING);
  });
}
