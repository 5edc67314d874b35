// The return check, the rating reward and the first-launch window.
#include "core/game_root.h"
#include "core/lifecycle_rules.h"
#include "core/store_table.h"

// A leaving date that is missing (or not a date) is only written: nothing else is computed.
void GAME_ROOT::CHECK_DATES__HELLO_BYE() {
  const stored::Table& table = leaving_date_table();
  Store& store = stored::open_table(*this, table);
  const StoreValue leaving = stored::read_key(*this, table, "LeavingDate");
  if (leaving.is_null()) {
    GLB_Leaving_date = Date();
    store.set("LeavingDate", GLB_Leaving_date);
    store.flush();
    return;
  }
  GLB_Timeplayed_Session = stored::read_key(*this, table, "Time_Played_last_session").as_number();
  GLB_total_time_played = to_int32(stored::read_key(*this, table, "Total_time_played").as_number());
  GLB_Leaving_date = leaving.as_date();
  Date now;
  GLB_Comeback_date = now;
  GLB_last_time_elapsed_when_away = TIMESPAN_CALCULATOR(GLB_Leaving_date, now);

  // The rank is computed afresh before it is tested: after a start it is not known yet.
  if (GLB_TOURNAMENT_RUNNING) GLB_TOURNAMENT_RANK_PLAYER = GET_PLAYER_TOURNAMENT_RANK();
  if (lifecycle_rules::tournament_balancing_due(GLB_last_time_elapsed_when_away, GLB_TOURNAMENT_RUNNING,
                                                GLB_TOURNAMENT_RANK_PLAYER, GLB_ROUND_AMOUNT_TOURNAMENT))
    LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(lifecycle_rules::balancing_rank);

  if (lifecycle_rules::new_calendar_day(GLB_Leaving_date, now)) {
    CHOOSE_RDM_DAILY_MISSION();
    REFRESH_DAILYMISSION_DISPLAY();
  }
}

// The notice shows the amount credited. A return within 5 s forfeits the reward.
void GAME_ROOT::CHECK_IF_BACK_FROM_RATING() {
  if (GLB_Rate_BTN_pressed && !GLB_RATEBOX_STATUS &&
      GLB_last_time_elapsed_when_away > lifecycle_rules::absence_paying_rating_s) {
    GLB_CASH_AMOUNT += GAIN_Rate_me;
    REFRESH_CASH_AMOUNT_DISPLAY();
    REFRESH_CREDITS_AMOUNT_DISPLAY();
    Construct_POPUP_GAIN_WB(GAIN_Rate_me);
    GLB_RATEBOX_STATUS = true;
  }
  GLB_Rate_BTN_pressed = false;
}

// The window recurs: inside for 385600 s from the first launch, outside until the date is 12
// days old, then inside again from the renewal.
void GAME_ROOT::LOAD_DATE_FIRST_LAUNCH() {
  stored::load_table(*this, first_launch_table());

  lifecycle_rules::FirstLaunchWindow w =
      lifecycle_rules::first_launch_window(GLB_very_first_launch_date.getTime(), Date().getTime());
  GLB_very_first_launch_date = Date(w.date_ms);
  if (w.store) SO_SAVE_DATE_FIRST_LAUNCH();
  GLB_IAP_OFFER_LOYAL_N_NEW_USERS = w.eligible ? 1 : 0;
  GLB_SUPER_LUCKY_COEFF = w.lucky_coeff;
}
