// The first-launch store "SO_First_Launch_Date" and the tournament store
// "SO_date_refresh_LBoard_tournament".
#include "core/game_root.h"
#include "core/store_table.h"
#include "core/stores_names.h"

const stored::Table& first_launch_table() {
  using R = GAME_ROOT;
  static const stored::Table table{
      store_names::first_launch,
      &R::SO_First_Launch_Date,
      {{"very_first_launch_date", "GLB_very_first_launch_date", &R::GLB_very_first_launch_date}}};
  return table;
}

// Each key present and sound replaces its field; any other leaves the field as it is.
const stored::Table& tournament_table() {
  using R = GAME_ROOT;
  static const stored::Table table{
      store_names::tournament,
      &R::SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT,
      {
          {"date_refresh_score", "GLB_DATE_REFRESH_SCORE_TOURNAMENT", &R::GLB_DATE_REFRESH_SCORE_TOURNAMENT},
          {"date_start_tournament", "GLB_DATE_START_TOURNAMENT", &R::GLB_DATE_START_TOURNAMENT},
          {"tournament_score_player", "GLB_TOURNAMENT_SCORE_PLAYER", &R::GLB_TOURNAMENT_SCORE_PLAYER},
          {"tournament_round_amount_player", "GLB_ROUND_AMOUNT_TOURNAMENT", &R::GLB_ROUND_AMOUNT_TOURNAMENT},
          {"tournament_reboot", "GLB_REBOOT_TOURNAMENT_DATE", &R::GLB_REBOOT_TOURNAMENT_DATE},
          {"tournament_running", "GLB_TOURNAMENT_RUNNING", &R::GLB_TOURNAMENT_RUNNING},
      }};
  return table;
}

void GAME_ROOT::SO_SAVE_DATE_FIRST_LAUNCH() { stored::save_table(*this, first_launch_table()); }

void GAME_ROOT::SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT() { stored::load_table(*this, tournament_table()); }

// The score moves restart from the moment of leaving: none are made up for the time away.
void GAME_ROOT::SO_SAVE_NEWDATE_REFRESH_SCORE_PLAYER_TOURNAMENT() {
  GLB_DATE_REFRESH_SCORE_TOURNAMENT = Date();
  stored::save_table(*this, tournament_table());
}
