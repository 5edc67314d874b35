// The return to the app: its rules, the return check, the rating reward, the first-launch
// window, the first use and the Android pause.
#include "core/lifecycle_rules.h"
#include "rewards/popup_gain_ads.h"
#include "startup_fixture.h"

namespace {

using namespace lifecycle_rules;

// Checks what the game does on coming back from the background, first through plain rules that are
// handed their times, then through a booted game driven by deactivate and activate events. In the
// second group a test fills the stores, and start() installs, boots and lets two seconds pass, so
// the start reads what was put there before. leave_for() and jump_away() then play an absence. The
// time away, the rating reward and the first-launch window are worked out on the activate, with
// dates held in game fields and kept in stores.
double at(int month, int date, int hours, int minutes, int seconds = 0) {
  return Date::local(2026, month, date, hours, minutes, seconds).getTime();
}

// Months count from 0, so at(2, 5, ...) is 5 March and at(0, 31, ...) is 31 January. What counts
// is the local date, not the hours passed: two minutes across midnight make a new day, almost 24
// hours within one date do not, and a step back to an earlier date does not either.
TEST(LifecycleRules, NewCalendarDayOnceAcrossLocalMidnight) {
  struct Case {
    const char* name;
    double leaving, now;
    bool new_day;
  } cases[] = {
      {"23:59 to 00:01", at(2, 5, 23, 59), at(2, 6, 0, 1), true},
      {"00:01 to 23:59 the same day", at(2, 5, 0, 1), at(2, 5, 23, 59), false},
      {"three days", at(2, 5, 12, 0), at(2, 8, 12, 0), true},
      {"midnight itself", at(2, 5, 18, 0), at(2, 6, 0, 0), true},
      {"end of month", at(0, 31, 22, 0), at(1, 1, 0, 0, 1), true},
      {"daylight-saving night", at(2, 28, 23, 30), at(2, 29, 0, 30), true},
      {"clock set back", at(2, 6, 9, 0), at(2, 5, 9, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(new_calendar_day(Date(c.leaving), Date(c.now)), c.new_day);
  }
  // A leaving date that was never set has NaN as its time and must not count as a new day.
  EXPECT_FALSE(new_calendar_day(Date(NAN), Date(at(2, 5, 9, 0))));
}

// The cases sit on both sides of each limit: 100 against 101 seconds, rank 70 against 69, and 3
// rounds against 2. A stopped tournament is never due here, even when the other values would allow
// it.
TEST(LifecycleRules, TournamentScoresMoveAfterMoreThan100Seconds) {
  struct Case {
    double away;
    bool running;
    int32_t rank, rounds;
    bool due;
  } cases[] = {
      {100, true, 50, 0, false}, {101, true, 50, 0, true}, {101, false, 50, 0, false},
      {101, true, 70, 0, false}, {101, true, 69, 2, true}, {101, true, 69, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.away << " s, rank " << c.rank << ", rounds " << c.rounds);
    EXPECT_EQ(tournament_balancing_due(c.away, c.running, c.rank, c.rounds), c.due);
  }
}

// The age of the date decides. Up to 385600000 ms, about four and a half days, the player is
// eligible with coefficient 2; after that the coefficient is 3. Exactly 12 days, 1036800000 ms,
// still changes nothing, but 13 days restart the window at now, and so does a date in the future.
// The store flag is set just in the cases where the date was replaced.
TEST(LifecycleRules, FirstLaunchWindowRecursEveryTwelveDays) {
  const double now = at(2, 20, 12, 0);
  const double day = 86400000;
  struct Case {
    const char* name;
    double date;
    double date_after;
    bool store, eligible;
    int32_t coeff;
  } cases[] = {
      {"first day", now - day, now - day, false, true, 2},
      {"window's last second", now - 385600000, now - 385600000, false, true, 2},
      {"just outside", now - 385601000, now - 385601000, false, false, 3},
      {"5 days", now - 5 * day, now - 5 * day, false, false, 3},
      {"12 days", now - 1036800000, now - 1036800000, false, false, 3},
      {"13 days: renewed", now - 13 * day, now, true, true, 2},
      {"distant past: renewed", 2001, now, true, true, 2},
      {"later than now", now + 30 * day, now, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstLaunchWindow w = first_launch_window(c.date, now);
    EXPECT_EQ(w.date_ms, c.date_after);
    EXPECT_EQ(w.store, c.store);
    EXPECT_EQ(w.eligible, c.eligible);
    EXPECT_EQ(w.lucky_coeff, c.coeff);
  }
}

class AppLifecycleTest : public StartupFixture {
protected:
  // Step 3 stands for a completed first use. A test that calls start() without this begins as a
  // first install, at step 1.
  void prepare(int32_t step) {
    ASSERT_TRUE(services().files->write_text("Preferences/version.txt", "1.4.0"));
    put("TutoStep", "Tutostep_number", step);
  }
  // Flushes at once because start() installs anew before booting, and the value has to be on disk
  // by then.
  void put(const std::string& store, const std::string& key, StoreValue value) {
    Store& s = services().stores->open(store);
    s.set(key, std::move(value));
    ASSERT_TRUE(s.flush());
  }
  GAME_ROOT& start() {
    install();
    GAME_ROOT& game = boot();
    // Expected times further down include these two seconds, as in start_ms + 2000.
    advance(2000);
    return game;
  }
  void leave_for(double ms) {
    services().lifecycle.raise_deactivate();
    advance(ms);
    services().lifecycle.raise_activate();
  }
  // A long absence: the wall clock jumps while the app is away.
  void jump_away(double ms) {
    // The deactivate must come before the clock is moved, since it marks the moment from which the
    // time away is measured.
    services().lifecycle.raise_deactivate();
    services().manual_clock->set(Date().getTime() + ms);
    services().lifecycle.raise_activate();
  }
};

TEST_F(AppLifecycleTest, ReturnCheckMeasuresTheTimeAway) {
  prepare(3);
  const double left = start_ms - 3600000;
  put("SO_LeavingDate", "LeavingDate", Date(left));
  put("SO_LeavingDate", "Total_time_played", int32_t{500});
  GAME_ROOT& game = start();
  // One hour before the start plus the two seconds in start(): 3600 + 2.
  EXPECT_EQ(game.GLB_last_time_elapsed_when_away, 3602);
  EXPECT_EQ(game.GLB_Leaving_date.getTime(), left);
  EXPECT_EQ(game.GLB_total_time_played, 500);
  EXPECT_EQ(game.GLB_Comeback_date.getTime(), start_ms + 2000);

  // Each absence is measured afresh: after 101 seconds, an absence of 4 must read 4 and not a sum.
  for (double away : {100000.0, 101000.0, 4000.0}) {
    leave_for(away);
    EXPECT_EQ(game.GLB_last_time_elapsed_when_away, away / 1000);
    EXPECT_EQ(game.GLB_Comeback_date.getTime(), Date().getTime());
  }
  auto* band = game.Tracing_module ? game.Tracing_module->child_as<TextField>("tracing") : nullptr;
  ASSERT_TRUE(band);
  EXPECT_EQ(band->text(), "Welcome back!");
}

// A return without a stored leaving date only writes one.
TEST_F(AppLifecycleTest, ReturnWithoutALeavingDateOnlyWritesOne) {
  prepare(3);
  GAME_ROOT& game = start();
  EXPECT_EQ(game.GLB_last_time_elapsed_when_away, 0);
  // A single key means that no play time was written beside the leaving date.
  EXPECT_EQ(services().stores->open("SO_LeavingDate").values().size(), 1u);
  EXPECT_EQ(services().stores->open("SO_LeavingDate").get("LeavingDate"), StoreValue(Date(start_ms + 2000)));
}

TEST_F(AppLifecycleTest, RatingRewardPaysWhatTheNoticeShows) {
  prepare(3);
  GAME_ROOT& game = start();
  const double cash = game.GLB_CASH_AMOUNT;
  // Set by the test so that the amount paid and the amount on the notice can both be checked
  // against the same 500.
  game.GAIN_Rate_me = 500;

  game.GLB_Rate_BTN_pressed = true;
  leave_for(4000);  // too soon: forfeited
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash);
  EXPECT_FALSE(game.GLB_Rate_BTN_pressed);
  // The short absence has already cleared the button flag, so even a full minute away pays
  // nothing.
  leave_for(60000);  // no vote since: nothing
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash);

  game.GLB_Rate_BTN_pressed = true;
  // Six seconds are enough where four were not.
  leave_for(6000);
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash + 500);
  EXPECT_TRUE(game.GLB_RATEBOX_STATUS);
  EXPECT_FALSE(game.GLB_Rate_BTN_pressed);
  auto* notice = dynamic_cast<POPUP_GAIN_ADS*>(game.getChildByName("popup_GAIN_Ads_or_Timer_GIFT"));
  // The cast gives null both for a missing child and for one of another type, so this covers the
  // two.
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->Coin_gain, 500);

  game.GLB_Rate_BTN_pressed = true;  // paid once only
  leave_for(6000);
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash + 500);
}

TEST_F(AppLifecycleTest, FirstLaunchWindowAtStartAndReturn) {
  prepare(3);
  const double day = 86400000;
  // Five days lie between the end of the window and the 12-day renewal: not eligible, coefficient
  // 3, date left alone.
  put("SO_First_Launch_Date", "very_first_launch_date", Date(start_ms - 5 * day));
  GAME_ROOT& game = start();
  EXPECT_EQ(game.GLB_IAP_OFFER_LOYAL_N_NEW_USERS, 0);
  EXPECT_EQ(game.GLB_SUPER_LUCKY_COEFF, 3);
  EXPECT_EQ(game.GLB_very_first_launch_date.getTime(), start_ms - 5 * day);

  jump_away(8 * day);  // now 13 days old: renewed and stored
  EXPECT_EQ(game.GLB_IAP_OFFER_LOYAL_N_NEW_USERS, 1);
  EXPECT_EQ(game.GLB_SUPER_LUCKY_COEFF, 2);
  EXPECT_EQ(game.GLB_very_first_launch_date.getTime(), Date().getTime());
  // Installs again to read the store back from disk. No deactivate comes in between, so the
  // renewed date must have been saved during the return itself.
  install();
  EXPECT_EQ(services().stores->open("SO_First_Launch_Date").get("very_first_launch_date"),
            StoreValue(Date(start_ms + 2000 + 8 * day)));
}

// A restart into an unfinished first use reads neither the leaving date nor the first-launch
// date, so its deactivate leaves them as they are; the first completed start then reads them.
TEST_F(AppLifecycleTest, UnfinishedFirstUseKeepsTheStoresItNeverRead) {
  prepare(1);
  // One day old, well inside the window, which is why the completed start at the end finds the
  // player eligible.
  const double first = start_ms - 86400000;
  put("SO_First_Launch_Date", "very_first_launch_date", Date(first));
  put("SO_LeavingDate", "LeavingDate", Date(start_ms - 3600000));
  put("SO_LeavingDate", "Total_time_played", int32_t{500});
  GAME_ROOT& game = start();
  ASSERT_EQ(game.GLB_Tutostep_number, 1);
  advance(60000);
  services().lifecycle.raise_deactivate();
  install();
  EXPECT_EQ(services().stores->open("SO_First_Launch_Date").get("very_first_launch_date"), StoreValue(Date(first)));
  // Still 500 after a minute of running: writing the game's own unread total here would have lost
  // the stored one.
  EXPECT_EQ(services().stores->open("SO_LeavingDate").get("Total_time_played"), StoreValue(int32_t{500}));
  EXPECT_TRUE(services().stores->open("Rizuzor_values").has("Cash_amount"));  // read, so saved

  put("TutoStep", "Tutostep_number", int32_t{2});  // the terms accepted
  GAME_ROOT& done = start();
  // The start itself moves step 2 on to 3, and only then are the two dates and the play time taken
  // from the stores.
  EXPECT_EQ(done.GLB_Tutostep_number, 3);
  EXPECT_EQ(done.GLB_very_first_launch_date.getTime(), first);
  EXPECT_EQ(done.GLB_IAP_OFFER_LOYAL_N_NEW_USERS, 1);
  EXPECT_EQ(done.GLB_total_time_played, 500);
}

// During the first use an activate does no return work.
TEST_F(AppLifecycleTest, ActivateDuringTheFirstUseDoesNoReturnWork) {
  GAME_ROOT& game = start();
  ASSERT_EQ(game.GLB_Tutostep_number, 1);
  game.GLB_Rate_BTN_pressed = true;
  // Long enough for the rating reward to be settled, so the flag still being set shows that the
  // return check did not run.
  leave_for(200000);
  EXPECT_EQ(game.GLB_last_time_elapsed_when_away, 0);
  EXPECT_TRUE(game.GLB_Rate_BTN_pressed);
  EXPECT_EQ(game.GLB_very_first_launch_date.getTime(), start_ms + 2000);  // the first install's
}

TEST_F(AppLifecycleTest, AndroidFreezesInTheBackground) {
  for (const char* runtime : {"AND 33,0,0", "IOS 17,0,0", "WIN 33,0,0,0"}) {
    SCOPED_TRACE(runtime);
    std::filesystem::remove_all(data_dir);
    // Two installs are needed: this one gives prepare() its services over the emptied folder, the
    // second makes the boot read what was written there.
    install();
    prepare(3);
    install();
    // Set after the last install and before boot, so that the whole run sees this platform.
    services().runtime.version = runtime;
    GAME_ROOT& game = boot();
    advance(2000);
    // A search pinned to position 0 is a test for the prefix. The Windows string carries the same
    // 33 and must still not count as Android.
    const bool android = std::string(runtime).rfind("AND", 0) == 0;
    game.SONG_ON = false;  // music switched off in the settings
    game.GLB_Backstage_counter = 3;
    services().lifecycle.raise_deactivate();
    // Only Android stops the one-second timer and the sound effects on a deactivate; on the other
    // platforms both carry on.
    EXPECT_EQ(game.GLB_TIMER_VIP_reward->running(), !android);
    EXPECT_EQ(game.SOUNDFX_ON, !android);
    services().lifecycle.raise_activate();
    EXPECT_TRUE(game.GLB_TIMER_VIP_reward->running());
    EXPECT_EQ(game.SONG_ON, android);  // on again after an Android resume
    EXPECT_TRUE(game.SOUNDFX_ON);
    // The counter set to 3 above goes back to 0 on an Android resume and is left as it was
    // elsewhere.
    EXPECT_EQ(game.GLB_Backstage_counter, android ? 0 : 3);
  }
}

}  // namespace
