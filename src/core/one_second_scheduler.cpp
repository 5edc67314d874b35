// The one-second scheduler: the tick of GLB_TIMER_VIP_reward runs its duties in a fixed
// order, each paced by a counter of its own or by a date, then every counter grows by 1.
// A reminder waits while a screen that holds it back (its HOLDS_BACK) is open on the root.
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

void grow(int32_t& counter) { counter = add_int32(counter, 1); }

// 1. Every generated score moves now and then while a tournament runs; the player is kept
// company near the top and pushed down in the last hour when few rounds were bought.
void tournament_score_moves(GAME_ROOT& r) {
  if (!(r.count_refresh_leaderboard > 10 && r.GLB_TOURNAMENT_RUNNING)) return;
  // The rank is computed afresh before it is tested: after a start it is not known yet.
  r.GLB_TOURNAMENT_RANK_PLAYER = r.GET_PLAYER_TOURNAMENT_RANK();
  if (r.GLB_TOURNAMENT_RANK_PLAYER < 42) r.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(38);
  const Date now;
  r.Elapsed_seconds_Last_start_tournament = r.TIMESPAN_CALCULATOR(r.GLB_DATE_START_TOURNAMENT, now);
  if (r.Elapsed_seconds_Last_start_tournament + 3600 > r.GLB_TOURNAMENT_DURATION && !r.GLB_REBOOT_TOURNAMENT_DATE &&
      r.GLB_TOURNAMENT_RANK_PLAYER < 100 && r.GLB_ROUND_AMOUNT_TOURNAMENT < 7)
    r.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(100);
  r.Elapsed_seconds_Last_Refresh_score_tournament = r.TIMESPAN_CALCULATOR(r.GLB_DATE_REFRESH_SCORE_TOURNAMENT, now);
  if (r.Elapsed_seconds_Last_Refresh_score_tournament > r.GLB_FREQ_UPDATE_FAKE_SCORE) {
    r.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE();
    r.refresh_main_menu_top3();
    r.GLB_DATE_REFRESH_SCORE_TOURNAMENT = now;
  }
  r.count_refresh_leaderboard = 1;
}

// 2. One opponent moves every 47 s while a tournament runs.
void one_moving_opponent(GAME_ROOT& r) {
  if (!(r.count_refresh_leaderboard_one_player > 47 && r.GLB_TOURNAMENT_RUNNING)) return;
  r.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE();
  r.count_refresh_leaderboard_one_player = 1;
}

// 3. The end of the tournament, tested every tick; a started tournament clears the reboot flag.
void tournament_end(GAME_ROOT& r) {
  r.Elapsed_seconds_Last_start_tournament = r.TIMESPAN_CALCULATOR(r.GLB_DATE_START_TOURNAMENT, Date());
  if (!(r.Elapsed_seconds_Last_start_tournament > r.GLB_TOURNAMENT_DURATION && !r.GLB_REBOOT_TOURNAMENT_DATE)) return;
  r.GLB_TOURNAMENT_RUNNING = false;
  r.GLB_TOURNAMENT_RANK_PLAYER = r.GET_PLAYER_TOURNAMENT_RANK();
  // Final balancing by the rounds bought: at most `calls` pushes toward `target`.
  const int32_t rounds = r.GLB_ROUND_AMOUNT_TOURNAMENT;
  int32_t calls = 0;
  int32_t target = 0;
  if (rounds <= 3) {
    calls = 13;
    target = 181;
  } else if (rounds <= 6) {
    calls = 12;
    target = 107;
  } else if (rounds == 7) {
    calls = 12;
    target = 84;
  }
  for (int32_t i = 0; i < calls && r.GLB_TOURNAMENT_RANK_PLAYER < target; ++i)
    r.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(target);
  r.GLB_END_RANK_TOURNAMENT_PLAYER = r.GET_PLAYER_TOURNAMENT_RANK();
  r.GLB_END_SCORE_TOURNAMENT_PLAYER = r.GLB_TOURNAMENT_SCORE_PLAYER;
  // The pending prize, the settled state and the new opponents land together: a kill can
  // neither keep the prize of a tournament that settles again nor settle without its prize.
  StoreCommit commit(*services().stores);
  r.CHECK_RANK_AND_GIVE_PRIZE(r.GLB_END_RANK_TOURNAMENT_PLAYER);
  r.GLB_TOURNAMENT_SCORE_PLAYER = 0;
  r.GLB_TOURNAMENT_RANK_PLAYER = 200;
  r.GLB_ROUND_AMOUNT_TOURNAMENT = 0;
  r.GLB_REBOOT_TOURNAMENT_DATE = true;
  r.GENERATE_FAKE_LEADERBOARD();
  r.save_settled_tournament();
}

// 4. The light along the bar's top edge every 10 s.
void light_sweep(GAME_ROOT& r) {
  if (r.count_time_beamseffect <= 10) return;
  r.sweep_bar_light();
  r.count_time_beamseffect = 1;
}

// 6. The connection-bonus reminder, never under the tournament rules nor over these notices.
void bonus_reminder(GAME_ROOT& r) {
  if (r.first_use_unfinished()) return;
  if (!(r.GLB_BONUS_CONNEXION_READY && r.count_reminder_bonusconnect > 40 && !r.GLB_TOURNAMENT_GAME)) return;
  if (r.reminder_held_back(ReminderKind::ConnectionBonus)) return;
  r.CONSTRUCT_POPUP_BONUS_CONNECTION();
  r.count_reminder_bonusconnect = 0;
}

// 8. The starter-offer reminder, outside both modes and over no other offer.
void starter_reminder(GAME_ROOT& r) {
  if (!(r.count_reminder_starter_pack > 250 && r.GLB_IAP_OFFER_LOYAL_N_NEW_USERS != 0 && !r.GLB_POPUP_GIFT_INFO &&
        !r.GLB_LUCKY_CLOVER_GAME && !r.GLB_TOURNAMENT_GAME))
    return;
  if (r.reminder_held_back(ReminderKind::StarterOffer)) return;
  r.count_reminder_starter_pack = 0;
  r.Construct_POPUP_EXCLUSIVE_STARTER();
}

// 9. The fair-lose limit of outcome shaping from the cash and its move since the last tick;
// each rule that holds replaces the value of the rules before it (draws only when it holds).
void fair_lose_limit(GAME_ROOT& r) {
  if (r.count_timer_balancing <= 5) return;
  const double c = r.GLB_CASH_AMOUNT;
  const double g = r.GLB_RECORD_GAINS;
  auto draw = [&r](double lo, double hi) { r.GLB_FAIR_LOOSE_MAX = to_int32(r.randomRange_inclusive(lo, hi)); };
  if (4000 < c && c < 9000) draw(10, 30);
  if (c > 9000) draw(15, 40);
  if (c > 15000) draw(15, 55);
  if (g + 200 < c && c < 9000) r.GLB_FAIR_LOOSE_MAX = 20;
  if (g + 200 > c && c < 3500) draw(5, 10);
  if (c < 1700) draw(4, 8);
  r.GLB_RECORD_GAINS = c;
}

}  // namespace

// The reminders wait for the end of the first use: nothing opens over the terms.
bool GAME_ROOT::first_use_unfinished() const { return GLB_Tutostep_number < 3; }

void GAME_ROOT::onGLB_TIMER_VIP_timeleft_checker() {
  tournament_score_moves(*this);
  one_moving_opponent(*this);
  tournament_end(*this);
  light_sweep(*this);
  CHECK_DATE_LAST_CONNEXION_BONUS();
  bonus_reminder(*this);
  gift_reminder();  // the rewards' duty (rewards/bonus_timers.cpp)
  starter_reminder(*this);
  fair_lose_limit(*this);
  interstitial_pacing();  // the ads' duty (services/scheduler_calls.cpp)
  for (int32_t* counter : {&count_refresh_leaderboard, &count_refresh_leaderboard_one_player, &count_time_beamseffect,
                           &count_reminder_bonusconnect, &count_timer_reminder_gift_box, &count_reminder_starter_pack,
                           &count_timer_balancing, &count_ads_interval, &count_reminder_rateme})
    grow(*counter);
}
