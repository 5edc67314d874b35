// The wallet on GAME_ROOT: stake, gains, jackpot, doses, double-up and the money displays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "root_fixture.h"

namespace {

using WalletTest = RootFixture;

// One operation on the wallet: given prepares the state, operation runs, and the four numbers are
// what must stand afterwards. NAN as credits means they must still be NaN, because the operation
// doesn't recompute them.
struct WalletCase {
  const char* name;
  std::function<void(GAME_ROOT&)> given;
  std::function<void(GAME_ROOT&)> operation;
  double cash, credits, jackpot, denomination;
};

TEST_F(WalletTest, BooksEachOperationInItsOrder) {
  // Credits are the whole part of cash / denomination: 2150 / 25 = 86, and 56000.5 / 25 = 2240.02
  // gives 2240. A lost hand feeds the jackpot coins * denomination / 100, so 2 * 25 / 100 = 0.5,
  // or 5 * 1 / 100 = 0.05 in the clover game. A tie gives back 1 * 2 * 25 = 50.
  const WalletCase cases[] = {
      {"stake of 2 coins at 25", [](GAME_ROOT& r) { r.GLB_CASH_AMOUNT = 2200, r.GLB_BET_MULTIPLIER = 2; },
       [](GAME_ROOT& r) { r.USER_PAY_TO_DEAL(); }, 2150, 86, 55000, 25},
      {"lost hand of 2 coins at 25 feeds 0.5", [](GAME_ROOT& r) { r.GLB_BET_MULTIPLIER = 2; },
       [](GAME_ROOT& r) { r.CASINO_GIVE_A_BIT_TO_JACKPOT(); }, 2200, NAN, 55000.5, 25},
      // The credits were last refreshed long ago: the stake starts from the cash as it stands.
      {"double-up from 2237.5 drops the part below one credit",
       [](GAME_ROOT& r) {
         // 2237.5 / 25 = 89.5 gives 89 credits; less the stake of 1 * 2 that leaves 87, and 87 *
         // 25 = 2175. Starting from the stale 40 would give 38 credits instead.
         r.GLB_CASH_AMOUNT = 2237.5, r.GLB_CREDITS = 40, r.GLB_LAST_GAIN = 1, r.GLB_BET_MULTIPLIER = 2;
       },
       [](GAME_ROOT& r) { r.USER_PAY_DOUBLE_UP(); }, 2175, 87, 55000, 25},
      {"won double-up of 5 per coin with 2 coins",
       [](GAME_ROOT& r) {
         // The win is twice the gain: 5 * 2 coins * 25 = 250, doubled to 500, so 2500 becomes
         // 3000.
         r.GLB_CASH_AMOUNT = 2500, r.GLB_LAST_GAIN = 5, r.GLB_BET_MULTIPLIER = 2, r.GLB_X_DOUBLE = 1;
       },
       [](GAME_ROOT& r) { r.USER_GET_GAINS_DOUBLEUP(); }, 3000, 120, 55000, 25},
      {"tie refunds the stake",
       [](GAME_ROOT& r) { r.GLB_CASH_AMOUNT = 2150, r.GLB_LAST_GAIN = 1, r.GLB_BET_MULTIPLIER = 2; },
       [](GAME_ROOT& r) { r.USER_EGUAL_CASINO_REFUNDS_DOUBLEUP(); }, 2200, 88, 55000, 25},
      {"clover game stakes 5 coins at denomination 1",
       [](GAME_ROOT& r) { r.GLB_LUCKY_CLOVER_GAME = true, r.GLB_CASH_AMOUNT = 1000, r.GLB_BET_MULTIPLIER = 5; },
       [](GAME_ROOT& r) { r.USER_PAY_TO_DEAL(); }, 995, 995, 55000, 1},
      {"clover game pays 9 with 5 coins at denomination 1",
       [](GAME_ROOT& r) { r.GLB_LUCKY_CLOVER_GAME = true, r.GLB_CASH_AMOUNT = 1000, r.GLB_BET_MULTIPLIER = 5; },
       [](GAME_ROOT& r) { r.USER_GET_GAINS(9); }, 1045, 1045, 55000, 1},
      {"clover game feeds the jackpot by coins / 100",
       [](GAME_ROOT& r) { r.GLB_LUCKY_CLOVER_GAME = true, r.GLB_BET_MULTIPLIER = 5; },
       [](GAME_ROOT& r) { r.CASINO_GIVE_A_BIT_TO_JACKPOT(); }, 2200, NAN, 55000.05, 1},
      {"jackpot of 55000.5 keeps the fraction and restarts at 55200",
       [](GAME_ROOT& r) { r.GLB_CASH_AMOUNT = 1000, r.GLB_JACKPOT_AMOUNT = 55000.5, r.GLB_LAST_GAIN = 3; },
       [](GAME_ROOT& r) { r.USER_GET_GAINS_JACKPOT(); }, 56000.5, 2240, 55200, 25},
  };
  for (const WalletCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new root for each case keeps state from leaking between them. Cases lean on its starting
    // values for what they don't set: cash 2200, jackpot 55000 and denomination 25.
    root = std::make_shared<GAME_ROOT>();
    c.given(*root);
    c.operation(*root);
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, c.cash);
    // NaN is never equal to itself, so a plain comparison would fail even when the credits are NaN
    // as expected.
    if (std::isnan(c.credits)) {
      EXPECT_TRUE(std::isnan(root->GLB_CREDITS));
    } else {
      EXPECT_DOUBLE_EQ(root->GLB_CREDITS, c.credits);
    }
    EXPECT_NEAR(root->GLB_JACKPOT_AMOUNT, c.jackpot, 1e-9);
    // No case sets the denomination, so the value 1 in the clover game comes from the operation
    // itself.
    EXPECT_DOUBLE_EQ(root->GLB_MISE_VALUE, c.denomination);
  }
}

// The steps build on one another: each operation starts from the gain and doubling count left by
// the one before.
TEST_F(WalletTest, GainsSetTheDoubleUpStartAndTheJackpotLeavesThem) {
  root->GLB_BET_MULTIPLIER = 2;
  // 5 per coin * 2 coins * 25 = 250. The win also sets the doubling count to 1, ready for a
  // double-up.
  root->USER_GET_GAINS(5);
  EXPECT_EQ(root->GLB_CURRENT_COIN_GAIN, 250);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 5);
  EXPECT_EQ(root->GLB_X_DOUBLE, 1);

  // The gain per coin goes from 5 to 10, so the coin gain is 10 * 2 * 25 = 500, and a further
  // double-up would stake the 10.
  root->USER_GET_GAINS_DOUBLEUP();
  EXPECT_EQ(root->GLB_CURRENT_COIN_GAIN, 500);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 10);
  EXPECT_EQ(root->GLB_X_DOUBLE, 2);
  EXPECT_EQ(root->GLB_STAT_MAX_X_DOUBLE, 2);

  // The jackpot payment must leave the gain, its per-coin value and the doubling count as they
  // were.
  root->USER_GET_GAINS_JACKPOT();
  EXPECT_EQ(root->GLB_CURRENT_COIN_GAIN, 500);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 10);
  EXPECT_EQ(root->GLB_X_DOUBLE, 2);
}

TEST_F(WalletTest, GainsBeyond32BitsStayWhole) {
  root->GLB_MISE_VALUE = 100000000;
  root->GLB_BET_MULTIPLIER = 5;
  // 800 * 5 * 100000000 = 400000000000, far above the 32-bit limit of about 2.1 billion.
  root->USER_GET_GAINS(800);
  EXPECT_EQ(root->GLB_CURRENT_COIN_GAIN, int64_t{400000000000});
  root->GLB_CASH_AMOUNT = 5e12;
  root->USER_PAY_TO_DEAL();
  // The recorded maximum is the cash before the stake of 5 * 100000000 leaves it.
  EXPECT_EQ(root->GLB_recorded_max_bankroll, int64_t{5000000000000});
}

TEST_F(WalletTest, DoublingANeverSetGainStakesNothing) {
  // A NaN gain must count as 0 instead of spreading into the cash. The part below one credit is
  // still dropped: 89 whole credits * 25 = 2225.
  root->GLB_LAST_GAIN = NAN;
  root->GLB_CASH_AMOUNT = 2237.5;
  root->USER_PAY_DOUBLE_UP();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2225);
  root->USER_GET_GAINS_DOUBLEUP();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2225);
}

TEST_F(WalletTest, CloverAndPiggyDosesStopAtTheirCaps) {
  // A dose is 9, as 100 to 109 shows. 245 + 9 would be 254 and is cut to 250, and an amount
  // already above the cap, such as 550, is brought down to it.
  const struct { int32_t before, after; } clover[] = {{245, 250}, {250, 250}, {550, 250}, {100, 109}};
  for (const auto& c : clover) {
    root->GLB_CLOVER_amount = c.before;
    root->CASINO_GIVE_A_BIT_OF_CLOVER();
    EXPECT_EQ(root->GLB_CLOVER_amount, c.after) << c.before;
  }
  // In the clover game no dose is given, even well below the cap.
  root->GLB_LUCKY_CLOVER_GAME = true;
  root->GLB_CLOVER_amount = 100;
  root->CASINO_GIVE_A_BIT_OF_CLOVER();
  EXPECT_EQ(root->GLB_CLOVER_amount, 100);

  root->GLB_PIGGY_TOTAL_AMOUNT = 49880;
  root->CASINO_GIVE_A_BIT_OF_PIGGY_COIN();
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 49900);
}

TEST_F(WalletTest, RefreshesWriteOnlyIntoPresentDisplays) {
  root->GLB_CASH_AMOUNT = 2237.5;
  root->GLB_JACKPOT_AMOUNT = 55000.5;
  // No display at all: the credits are still recomputed.
  root->REFRESH_CASH_AMOUNT_DISPLAY();
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  root->REFRESH_JACKPOT_AMOUNT_DISPLAY();
  root->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  root->REFRESH_CLOVER_AMOUNT_RIZUZOR_GAUGE();
  root->REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
  // 2237.5 / 25 = 89.5, kept as 89 whole credits.
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS, 89);

  // The refreshes find their fields by name along the path, so the sprite and text names here must
  // match exactly.
  auto bar = std::make_shared<Sprite>();
  bar->name = "bottom_HUD_Actionphase";
  root->addChild(bar);
  auto cash = add_text(*bar, "BOX_Cash_info/Cash_amount_txt");
  auto credits = add_text(*bar, "BOX_CREDITS_IAP/coin_amount_txt");
  // BOX_CREDITS_IAP already exists from the line above, and add_text reuses it, so both fields sit
  // in the same box.
  auto jokers = add_text(*bar, "BOX_CREDITS_IAP/joker_amount_txt");
  auto tournament = add_text(*bar, "CREDIT_GAUGE_TOURNAMENT/Credit_tournament_txt");
  auto jackpot = add_text(table_area(), "jackpot_text_pic/jackpot_amount_txt");
  auto menu = std::make_shared<Sprite>();
  menu->name = "popup_gameplay_selector";
  root->addChild(menu);
  auto menu_cash = add_text(*menu, "BOX_Cash_Gauge_MM/Cash_amount_txt");

  root->GLB_JOKER_SC_AMOUNT = 3;
  root->GLB_CREDITS_TOURNAMENT = 95.5;
  root->REFRESH_CASH_AMOUNT_DISPLAY();
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  root->REFRESH_JOKER_AMOUNT_DISPLAY();
  root->REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY();
  root->REFRESH_JACKPOT_AMOUNT_DISPLAY();
  root->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  // Cash is shown divided by 100, while the jackpot below is formatted with 1.
  EXPECT_EQ(cash->text(), "$ " + root->Number_formatter(2237.5, 2, 100));
  EXPECT_EQ(credits->text(), "89");
  EXPECT_EQ(jokers->text(), "3");
  EXPECT_EQ(tournament->text(), "95.5");
  EXPECT_EQ(jackpot->text(), root->Number_formatter(55000.5, 2, 1));
  // 2237.5 / 100 = 22.375, shown with two decimals as 22.38.
  EXPECT_EQ(menu_cash->text(), "$ 22.38");
}

TEST_F(WalletTest, TournamentWinCountsTheClockScoreUp) {
  root->GLB_CREDITS_TOURNAMENT = 100;
  root->GLB_TOURNAMENT_SCORE_PLAYER = 0;
  auto clock = std::make_shared<Sprite>();
  clock->name = "tournament_game_block_clock";
  table_area().addChild(clock);
  auto score = add_text(*clock, "score_txt");
  // The count goes on from the number in this text, so it needs a starting value.
  score->text("0");

  root->USER_GET_GAINS_TOURNAMENT(250);
  // Credits and score take the whole win at once; only the text counts up, its first step falling
  // at the win itself. That leaves 249 steps of 50 ms to reach 250.
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS_TOURNAMENT, 350);
  EXPECT_EQ(root->GLB_TOURNAMENT_SCORE_PLAYER, 250);
  EXPECT_EQ(score->text(), "1");
  advance(50);
  EXPECT_EQ(score->text(), "2");
  advance(12400);  // 12.45 s after the win: one step a 0.05 s
  EXPECT_EQ(score->text(), "250");
  advance(1000);
  EXPECT_EQ(score->text(), "250");

  // A second win counts on from the text shown; a removed clock ends the count.
  root->USER_GET_GAINS_TOURNAMENT(125);
  advance(500);
  // The first step shows 251 at the win, and ten more in 500 ms give 261, though the score is
  // already 375.
  EXPECT_EQ(score->text(), "261");
  // The local pointers keep the removed clock's text alive, so it can still be read after the
  // count has ended.
  table_area().removeChild(clock.get());
  advance(5000);
  EXPECT_EQ(score->text(), "261");
  root->USER_PAY_TO_DEAL_TOURNAMENT();
  // 350 + 125 = 475, less a stake of 5 credits.
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS_TOURNAMENT, 470);
}

}  // namespace
