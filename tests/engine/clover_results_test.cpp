// The lucky-clover game's results: a win pays its row per coin at denomination 1 whatever the
// coins (no jackpot), raises the game's gain and leads to the double-up; no clover dose and no
// star. A loss feeds the jackpot at denomination 1 and leaves the loss account and the
// four-of-a-kind counter to the clover draw.
#include <gtest/gtest.h>

#include "root_fixture.h"

namespace {

using CloverResults = RootFixture;

struct CloverCase {
  const char* hand;
  double coins;
  double cash_after;     // from 2200
  double jackpot_after;  // from 60000
  int32_t gain_after;    // from 10
  bool win;
};

TEST_F(CloverResults, FinalHandsPayAtDenominationOneAndNeverTheJackpot) {
  const CloverCase cases[] = {
      {"Ts Js Qs Ks As", 5, 2200 + 250 * 5, 60000, 10 + 1250, true},
      {"8s 8h 8d 8c Js", 2, 2200 + 25 * 2, 60000, 10 + 50, true},
      {"Js Jh 4d 8c 2s", 1, 2201, 60000, 11, true},
      {"Ts Th 4d 8c 2s", 5, 2200, 60000.05, 10, false},
  };
  for (const CloverCase& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " coins " + std::to_string(c.coins));
    root = std::make_shared<GAME_ROOT>();
    root->GLB_TOURNAMENT_GAME = false;
    root->GLB_LUCKY_CLOVER_GAME = true;
    root->GLB_GAMEPLAY_SELECTED = "LUCKY_CLOVER_GAME";
    root->LOAD_GOOD_TABLE_INFOS("LUCKY_CLOVER_GAME");
    root->GLB_MISE_VALUE = 10000;  // left by a classic game; the wallet books at 1
    root->GLB_CASH_AMOUNT = 2200;
    root->GLB_BET_MULTIPLIER = c.coins;
    root->GLB_JACKPOT_AMOUNT = 60000;
    root->GLB_Clover_round_total_gain = 10;
    root->GLB_CLOVER_amount = 100;
    root->GLB_LOOSE_LEARNING = 3;
    root->GLB_COUNT_TIME_WITHOUT_4OFKIND = 7;
    const int32_t stars = root->GLB_STAR_AMOUNT;
    root->GLB_ROUND_STEP = 2;
    set_hand(c.hand);
    root->CHECK_COMBINATION();
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, c.cash_after);
    EXPECT_NEAR(root->GLB_JACKPOT_AMOUNT, c.jackpot_after, 1e-9);
    EXPECT_EQ(root->GLB_Clover_round_total_gain, c.gain_after);
    EXPECT_EQ(root->GLB_WIN_HAND, c.win);
    EXPECT_EQ(root->GLB_WIN_HANDS_TOTAL, c.win ? 1 : 0);
    EXPECT_EQ(root->GLB_STAT_WIN_CLASSIC, c.win ? 1 : 0);
    EXPECT_EQ(root->GLB_STAT_LOOSE_CLASSIC, c.win ? 0 : 1);
    EXPECT_DOUBLE_EQ(root->GLB_MISE_VALUE, 1);
    EXPECT_EQ(root->GLB_CLOVER_amount, 100);
    EXPECT_EQ(root->GLB_STAR_AMOUNT, stars);
    EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 3);
    EXPECT_EQ(root->GLB_COUNT_TIME_WITHOUT_4OFKIND, 7);
    EXPECT_FALSE(root->GLB_BIG_HAND_DETECTED);
    EXPECT_FALSE(root->GLB_VERY_BIG_HAND_DETECTED);
  }
}

TEST_F(CloverResults, DealtHandOnlyAnnounces) {
  root->GLB_LUCKY_CLOVER_GAME = true;
  root->GLB_GAMEPLAY_SELECTED = "LUCKY_CLOVER_GAME";
  root->LOAD_GOOD_TABLE_INFOS("LUCKY_CLOVER_GAME");
  root->GLB_CASH_AMOUNT = 2200;
  root->GLB_ROUND_STEP = 1;
  set_hand("9s 9h 9d 4c 4s");
  root->CHECK_COMBINATION();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2200);
  EXPECT_EQ(root->GLB_Clover_round_total_gain, 0);
  EXPECT_FALSE(root->GLB_WIN_HAND);
  EXPECT_EQ(root->GLB_STAT_FULL_HOUSE_CLASSIC, 0);
}

}  // namespace
