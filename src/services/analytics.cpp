// The player-summary event "See_you_soon_Poker".
#include "core/game_root.h"
#include "platform/date.h"
#include "platform/services.h"
#include "services/analytics_event.h"

// Reads the clock once and uses that reading for both the day of the month and the event time, so
// the two cannot fall on different sides of midnight.
void GAME_ROOT::COLLECT_DATA_n_SEND_AMPLITUDE() {
  const Date now(services().clock->now_ms());
  using analytics::number;
  nlohmann::json p = nlohmann::json::object();
  // The amounts that pass through number() go out as integers when whole, so 1500.0 is written
  // 1500, and a non-finite one becomes null.
  p["coins"] = number(GLB_CASH_AMOUNT);
  p["coins_max"] = number(static_cast<double>(GLB_recorded_max_bankroll));
  p["Purchases"] = GLB_PURCHASE_AMOUNT;
  p["timespan_session"] = number(GLB_Timeplayed_Session);
  p["Time_Away"] = number(GLB_last_time_elapsed_when_away);
  p["IAP_purchased"] = GLB_Stats_IAP_purchased;
  p["Ads_total_rewarded"] = GLB_TOTAL_ADS_REWARDED;
  p["Ads_interstitial"] = GLB_TOTAL_ADS_INTERSTITIAL;
  p["Click_deal_total"] = GLB_DEAL_MACHINE_CLICK;
  p["Total_time_played"] = GLB_total_time_played;
  p["Win_hands_total"] = GLB_STAT_WIN_CLASSIC;
  p["Loose_hands_total"] = GLB_STAT_LOOSE_CLASSIC;
  p["Win_double_collect_total"] = GLB_STAT_DOUBLE_WIN;
  p["Loose_double"] = GLB_STAT_DOUBLE_LOOSE;
  p["Max_X_double"] = GLB_STAT_MAX_X_DOUBLE;
  p["Clover_game_amount"] = GLB_CLOVER_GAME_ENTRANCE;
  p["Clover_game_extended"] = GLB_CLOVER_GAME_EXTEND;
  p["Clover_player_gain_max"] = GLB_clover_player_gain_max;
  p["CurrentVersion"] = currentVersion;
  // getDate() gives the day of the month, 1 to 31, not a full date.
  p["Last_day_play"] = now.getDate();
  p["Bonus_connect_day"] = GLB_connexion_day;
  // The properties are moved into the text here, so p must not be read after this call.
  const std::string text = analytics::event_text(*this, now.getTime(), "See_you_soon_Poker", std::move(p));
  // A completed summary clears the grant flag, whichever summary it was.
  analytics::send(*this, text, [this] { GLB_Stats_IAP_purchased = 0; });
}
