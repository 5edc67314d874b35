// The one-second scheduler over a manual clock: the rhythm of each duty from the start values,
// the fixed order of the duties within a tick, the fair-lose limit and the tournament's end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "startup_fixture.h"

namespace {

class OneSecondSchedulerTest : public GameFixture {
protected:
  OneSecondSchedulerTest() : GameFixture({.folder = "vp_scheduler", .random_seed = 7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root();
    root->GLB_Tutostep_number = 3;  // the first use is over: the reminders may run
    // As the start script does it.
    root->GLB_TIMER_VIP_reward->on_tick = [r = root.get()] { r->onGLB_TIMER_VIP_timeleft_checker(); };
    root->GLB_TIMER_VIP_reward->start();
  }
  void tick() { services().manual_clock->advance(1000); }
  bool present(const char* name) const { return root->getChildByName(name) != nullptr; }
  Date at(double seconds_from_start) const { return Date(start_ms + seconds_from_start * 1000); }
};

// The ticks at which each duty runs (its counter is set back), from the start values.
TEST_F(OneSecondSchedulerTest, EachDutyKeepsItsOwnRhythm) {
  struct Row {
    const char* duty;
    std::function<void(GAME_ROOT&)> setup;
    int32_t GAME_ROOT::*counter;
    int first;   // 0: never
    int period;  // 0: once
  };
  const auto tournament_running = [](GAME_ROOT& r) { r.GLB_TOURNAMENT_RUNNING = true; };
  const auto classic_table = [](GAME_ROOT& r) { r.GLB_TOURNAMENT_GAME = false; };
  const auto bonus_ready = [](GAME_ROOT& r) {
    r.GLB_TOURNAMENT_GAME = false;
    r.GLB_BONUS_CONNEXION_READY = true;
    r.GLB_lastDate_BonusConnex_claimed = Date::distant_past();
  };
  const Row rows[] = {
      {"score moves", tournament_running, &GAME_ROOT::count_refresh_leaderboard, 4, 10},
      {"score moves, no tournament", [](GAME_ROOT&) {}, &GAME_ROOT::count_refresh_leaderboard, 0, 0},
      {"one opponent", tournament_running, &GAME_ROOT::count_refresh_leaderboard_one_player, 49, 47},
      {"light sweep", [](GAME_ROOT&) {}, &GAME_ROOT::count_time_beamseffect, 11, 10},
      {"bonus reminder", bonus_ready, &GAME_ROOT::count_reminder_bonusconnect, 34, 41},
      {"bonus reminder, tournament rules",
       [&](GAME_ROOT& r) {
         bonus_ready(r);
         r.GLB_TOURNAMENT_GAME = true;
       },
       &GAME_ROOT::count_reminder_bonusconnect, 0, 0},
      {"bonus reminder, rating prompt open",
       [&](GAME_ROOT& r) {
         bonus_ready(r);
         auto prompt = std::make_shared<Sprite>();
         prompt->name = "popup_Rateme";
         r.addChild(prompt);
       },
       &GAME_ROOT::count_reminder_bonusconnect, 0, 0},
      {"gift reminder", [](GAME_ROOT&) {}, &GAME_ROOT::count_timer_reminder_gift_box, 55, 61},
      {"starter offer",
       [](GAME_ROOT& r) {
         r.GLB_TOURNAMENT_GAME = false;
         r.GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 1;
         r.GLB_Date_last_Deluxe_coin_offer = Date();  // no gift notice in the way
       },
       &GAME_ROOT::count_reminder_starter_pack, 242, 251},
      {"interstitial", classic_table, &GAME_ROOT::count_ads_interval, 150, 150},
      {"interstitial, tournament rules", [](GAME_ROOT&) {}, &GAME_ROOT::count_ads_interval, 300, 300},
      {"interstitial, lucky clover",
       [](GAME_ROOT& r) {
         r.GLB_TOURNAMENT_GAME = false;
         r.GLB_LUCKY_CLOVER_GAME = true;
       },
       &GAME_ROOT::count_ads_interval, 0, 0},
      {"interstitial, product granted",
       [](GAME_ROOT& r) {
         r.GLB_TOURNAMENT_GAME = false;
         r.GLB_NO_MORE_ADS = 1;
       },
       &GAME_ROOT::count_ads_interval, 0, 0},
  };
  constexpr int ticks = 300;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.duty);
    TearDown();
    SetUp();
    row.setup(*root);
    std::vector<int> expected, fired;
    for (int t = row.first; row.first > 0 && t <= ticks; t += row.period) {
      expected.push_back(t);
      if (row.period == 0) break;
    }
    for (int t = 1; t <= ticks; ++t) {
      const int32_t before = (*root).*row.counter;
      tick();
      if ((*root).*row.counter < before) fired.push_back(t);
    }
    EXPECT_EQ(fired, expected);
  }
}

TEST_F(OneSecondSchedulerTest, ScreensOpenedEarlierInATickHoldBackTheLaterReminders) {
  root->GLB_TOURNAMENT_GAME = false;
  root->GLB_BONUS_CONNEXION_READY = true;
  root->GLB_lastDate_BonusConnex_claimed = Date::distant_past();
  root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 1;
  root->count_reminder_bonusconnect = 41;
  root->count_timer_reminder_gift_box = 61;
  root->count_reminder_starter_pack = 251;
  tick();
  EXPECT_TRUE(present("popup_bonusconnect"));
  EXPECT_FALSE(present("popup_Gift_notice"));
  EXPECT_FALSE(present("popup_Exclusive_starter"));
  EXPECT_EQ(root->count_reminder_bonusconnect, 1);  // set back, then grown with the others
  EXPECT_EQ(root->count_timer_reminder_gift_box, 62);
  EXPECT_EQ(root->count_reminder_starter_pack, 252);

  // The gift that waited is announced on the first tick after the bonus screen closes; its
  // notice now holds back the starter offer.
  root->removeChild(root->getChildByName("popup_bonusconnect"));
  tick();
  EXPECT_TRUE(present("popup_Gift_notice"));
  EXPECT_TRUE(root->GLB_POPUP_GIFT_INFO);
  EXPECT_EQ(root->count_timer_reminder_gift_box, 1);
  EXPECT_FALSE(present("popup_Exclusive_starter"));
}

// The gift is due 180 minutes after the last claim, its milliseconds dropped.
TEST_F(OneSecondSchedulerTest, GiftReminderWaitsForTheDueMoment) {
  root->count_timer_reminder_gift_box = 61;
  root->GLB_POPUP_GIFT_INFO = true;
  root->GLB_Date_last_Deluxe_coin_offer = at(-180 * 60 + 2);  // due 2 s after the start
  tick();
  EXPECT_FALSE(root->GLB_POPUP_GIFT_INFO);
  EXPECT_FALSE(present("popup_Gift_notice"));
  EXPECT_EQ(root->count_timer_reminder_gift_box, 62);
  root->GLB_Date_last_Deluxe_coin_offer = at(-180 * 60 + 2.5);  // the same due moment
  tick();
  EXPECT_TRUE(present("popup_Gift_notice"));
  EXPECT_TRUE(root->GLB_POPUP_GIFT_INFO);
}

TEST_F(OneSecondSchedulerTest, FairLoseLimitFollowsTheCashAndItsMoveSinceTheLastTick) {
  struct Case {
    double cash, previous;
    std::vector<double> draws;
    int32_t limit;  // 99: kept
  };
  const Case cases[] = {
      {1000, 1000, {0.0, 0.99}, 8},  // 5 to 10, then replaced by 4 to 8
      {2500, 2500, {0.99}, 10},
      {2500, 2300, {}, 99},  // a rise of exactly 200
      {3800, 3800, {}, 99},
      {5000, 5000, {0.99}, 30},
      {5000, 4000, {0.0}, 20},  // drawn, then replaced by the rise
      {9000, 1000, {}, 99},
      {12000, 12000, {0.99}, 40},
      {20000, 20000, {0.0, 0.99}, 55},
  };
  root->count_timer_balancing = 6;  // past the first tick: the limit is drawn on every tick
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    root->GLB_CASH_AMOUNT = c.cash;
    root->GLB_RECORD_GAINS = c.previous;
    root->GLB_FAIR_LOOSE_MAX = 99;
    services().random.queue(c.draws);
    tick();
    EXPECT_EQ(root->GLB_FAIR_LOOSE_MAX, c.limit);
    EXPECT_EQ(root->GLB_RECORD_GAINS, c.cash);
    EXPECT_EQ(services().random.queued(), 0u);
  }
}

TEST_F(OneSecondSchedulerTest, FirstTickLeavesTheLimitAlone) {
  tick();
  EXPECT_EQ(root->GLB_RECORD_GAINS, 9000);
  EXPECT_EQ(root->GLB_FAIR_LOOSE_MAX, 4);
  tick();
  EXPECT_EQ(root->GLB_RECORD_GAINS, root->GLB_CASH_AMOUNT);
}

// The limit draws before the interstitial's one-in-three: the queued values tell the order.
TEST_F(OneSecondSchedulerTest, FairLoseLimitDrawsBeforeTheInterstitial) {
  root->GLB_TOURNAMENT_GAME = false;
  root->count_timer_balancing = 6;
  root->GLB_CASH_AMOUNT = 5000;
  root->GLB_RECORD_GAINS = 5000;
  root->count_ads_interval = 150;
  services().random.queue({0.0, 0.0});
  tick();
  EXPECT_EQ(root->GLB_FAIR_LOOSE_MAX, 10);
  EXPECT_TRUE(present("popup_NO_MORE_ADS_INFO"));
  EXPECT_EQ(root->count_ads_interval, 1);

  root->removeChild(root->getChildByName("popup_NO_MORE_ADS_INFO"));
  root->count_ads_interval = 150;
  services().random.queue({0.99, 0.5});
  tick();
  EXPECT_EQ(root->GLB_FAIR_LOOSE_MAX, 30);
  EXPECT_FALSE(present("popup_NO_MORE_ADS_INFO"));
}

TEST_F(OneSecondSchedulerTest, TournamentEndsOnceItsTimeIsUpAndAStartedOneIsOver) {
  struct Case {
    const char* name;
    bool running, reboot;
    double started_s_ago;
    bool ends;
  };
  const Case cases[] = {
      {"running, time up", true, false, 172800, true},
      {"not running, time up", false, false, 172800, true},
      {"none started since the last end", true, true, 172800, false},
      {"time not up", true, false, 172700, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    root->GLB_TOURNAMENT_RUNNING = c.running;
    root->GLB_REBOOT_TOURNAMENT_DATE = c.reboot;
    root->GLB_DATE_START_TOURNAMENT = at(-c.started_s_ago);
    root->GLB_TOURNAMENT_SCORE_PLAYER = 1234;
    root->GLB_ROUND_AMOUNT_TOURNAMENT = 8;
    root->GLB_TOURNAMENT_RANK_PLAYER = 17;
    tick();
    EXPECT_EQ(root->Elapsed_seconds_Last_start_tournament, c.started_s_ago + 1);
    EXPECT_EQ(root->GLB_REBOOT_TOURNAMENT_DATE, c.ends || c.reboot);
    EXPECT_EQ(root->GLB_TOURNAMENT_SCORE_PLAYER, c.ends ? 0 : 1234);
    EXPECT_EQ(root->GLB_END_SCORE_TOURNAMENT_PLAYER, c.ends ? 1234 : 0);
    EXPECT_EQ(root->GLB_TOURNAMENT_RANK_PLAYER, c.ends ? 200 : 17);
    EXPECT_EQ(root->GLB_ROUND_AMOUNT_TOURNAMENT, c.ends ? 0 : 8);
    if (c.ends) {
      EXPECT_FALSE(root->GLB_TOURNAMENT_RUNNING);
    }
  }
}

// The score moves run before the end in the same tick, while the tournament still runs.
TEST_F(OneSecondSchedulerTest, ScoreMovesRunBeforeTheEndInTheSameTick) {
  root->GLB_TOURNAMENT_RUNNING = true;
  root->GLB_REBOOT_TOURNAMENT_DATE = false;
  root->GLB_DATE_START_TOURNAMENT = at(-172800);
  root->GLB_DATE_REFRESH_SCORE_TOURNAMENT = at(-400);
  root->count_refresh_leaderboard = 11;
  tick();
  EXPECT_EQ(root->count_refresh_leaderboard, 2);
  EXPECT_EQ(root->Elapsed_seconds_Last_Refresh_score_tournament, 401);
  EXPECT_EQ(root->GLB_DATE_REFRESH_SCORE_TOURNAMENT.getTime(), at(1).getTime());
  EXPECT_FALSE(root->GLB_TOURNAMENT_RUNNING);
  EXPECT_TRUE(root->GLB_REBOOT_TOURNAMENT_DATE);

  // A recent move is not repeated.
  root->GLB_TOURNAMENT_RUNNING = true;
  root->GLB_DATE_REFRESH_SCORE_TOURNAMENT = at(-300);
  root->count_refresh_leaderboard = 11;
  tick();
  EXPECT_EQ(root->GLB_DATE_REFRESH_SCORE_TOURNAMENT.getTime(), at(-300).getTime());
}

// The start script starts the scheduler before any store is read; it ticks once a second.
class OneSecondSchedulerBootTest : public StartupFixture {};

TEST_F(OneSecondSchedulerBootTest, StartScriptRunsTheSchedulerEverySecond) {
  GAME_ROOT& r = boot();
  const int32_t before = r.count_reminder_rateme;
  advance(5000);
  EXPECT_EQ(r.count_reminder_rateme, before + 5);
}

}  // namespace
