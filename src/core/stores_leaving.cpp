// The leaving-date store "SO_LeavingDate": the times of use and the ad counters.
#include "core/game_root.h"
#include "core/store_table.h"
#include "core/stores_names.h"

// The last session's time reads as NaN when missing or no number; the counters as 0.
const stored::Table& leaving_date_table() {
  using R = GAME_ROOT;
  static const stored::Table table{
      store_names::leaving_date,
      &R::SO_LeavingDate,
      {
          {"LeavingDate", "GLB_Leaving_date", &R::GLB_Leaving_date},
          {"Time_Played_last_session", "GLB_Timeplayed_Session", &R::GLB_Timeplayed_Session, NAN,
           stored::range(-INFINITY)},
          {"Ads_per_session", "GLB_TOTAL_ADS_REWARDED", &R::GLB_TOTAL_ADS_REWARDED, int32_t{0}},
          {"total_ads_interstitial", "GLB_TOTAL_ADS_INTERSTITIAL", &R::GLB_TOTAL_ADS_INTERSTITIAL, int32_t{0}},
          {"clover_game_extended", "GLB_CLOVER_GAME_EXTEND", &R::GLB_CLOVER_GAME_EXTEND, int32_t{0}},
          {"Total_time_played", "GLB_total_time_played", &R::GLB_total_time_played, int32_t{0}},
      }};
  return table;
}

// The seconds of the visit so far go to the session time; only those not yet counted join the
// total, so a visit saved after a rewarded video and again at the deactivate counts once.
void GAME_ROOT::SO_SAVE_LEAVING_DATE() {
  GLB_Leaving_date = Date();
  double visit = TIMESPAN_CALCULATOR(GLB_Comeback_date, GLB_Leaving_date);
  Date counted_from = GLB_Comeback_date;
  if (play_time_counted_until.valid() && play_time_counted_until.getTime() > counted_from.getTime())
    counted_from = play_time_counted_until;
  double fresh = TIMESPAN_CALCULATOR(counted_from, GLB_Leaving_date);
  if (fresh > 0) GLB_total_time_played = add_int32(GLB_total_time_played, to_int32(fresh));
  play_time_counted_until = GLB_Leaving_date;
  GLB_Timeplayed_Session = visit;

  stored::save_table(*this, leaving_date_table());
}

// Each returns its counter, 0 when absent or not a count.
int32_t GAME_ROOT::GET_ADS_SEEN_LAST_SESSION() {
  return to_int32(stored::read_key(*this, leaving_date_table(), "Ads_per_session").as_number());
}

int32_t GAME_ROOT::GET_TOTAL_INTERSTITIAL_SEEN() {
  return to_int32(stored::read_key(*this, leaving_date_table(), "total_ads_interstitial").as_number());
}

int32_t GAME_ROOT::GET_ADS_EXTEND_CLOVER_LAST_SESSION() {
  return to_int32(stored::read_key(*this, leaving_date_table(), "clover_game_extended").as_number());
}
