// The leaving-date store "SO_LeavingDate": the times of use and the ad counters.
#include "core/game_root.h"
#include "core/stores_names.h"
#include "core/stores_read.h"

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

  rewrite_store(store_names::leaving_date, SO_LeavingDate, [&](Store& store) {
    store.set("LeavingDate", GLB_Leaving_date);
    store.set("Time_Played_last_session", GLB_Timeplayed_Session);
    store.set("Ads_per_session", GLB_TOTAL_ADS_REWARDED);
    store.set("total_ads_interstitial", GLB_TOTAL_ADS_INTERSTITIAL);
    store.set("clover_game_extended", GLB_CLOVER_GAME_EXTEND);
    store.set("Total_time_played", GLB_total_time_played);
  });
}

// Each returns its counter, 0 when absent or not a count.
int32_t GAME_ROOT::GET_ADS_SEEN_LAST_SESSION() {
  return stored::int_or(open_store(store_names::leaving_date, SO_LeavingDate).get("Ads_per_session"), 0);
}

int32_t GAME_ROOT::GET_TOTAL_INTERSTITIAL_SEEN() {
  return stored::int_or(open_store(store_names::leaving_date, SO_LeavingDate).get("total_ads_interstitial"), 0);
}

int32_t GAME_ROOT::GET_ADS_EXTEND_CLOVER_LAST_SESSION() {
  return stored::int_or(open_store(store_names::leaving_date, SO_LeavingDate).get("clover_game_extended"), 0);
}
