// The results on GAME_ROOT: a final hand pays through the wallet, feeds the jackpot on a loss,
// pays the progressive jackpot on a natural royal with three or more coins, and books its
// counters; a dealt hand only announces.
#include <gtest/gtest.h>

#include "root_fixture.h"

namespace {

using ResultsTest = RootFixture;

struct ResultCase {
  const char* variant;
  const char* hand;
  double coins;
  double cash_after;     // from 2200 at denomination 25
  double jackpot_after;  // from 60000
  bool win_hand;
  double loose_learning;  // from 0
  int32_t drought;        // from 10
};

TEST_F(ResultsTest, FinalHandsPayOrBookTheLoss) {
  const ResultCase cases[] = {
      // A pair of tens loses in Jacks or Better and wins in Tens or Better.
      {"JACK_OR_BETTER", "Ts Th 4d 8c 2s", 2, 2200, 60000.5, false, 1.5, 11},
      {"TEN_OR_BETTER", "Ts Th 4d 8c 2s", 2, 2250, 60000, true, 0, 10},
      // A natural royal with three coins takes the whole jackpot, which restarts at 55200.
      {"JACK_OR_BETTER", "Ts Js Qs Ks As", 3, 62200, 55200, false, 0, 10},
      // With two coins it pays the table's 250 per coin and goes on to the double-up.
      {"JACK_OR_BETTER", "Ts Js Qs Ks As", 2, 14700, 60000, true, 0, 10},
      {"BONUS_POKER", "7s 2h 4d 8c Js", 2, 2200, 60000.5, false, 0.6, 10},
      {"ACES_AND_EIGHTS", "8s 8h 8d 8c Js", 1, 4200, 60000, true, 0, 10},
      {"DEUCES_WILD", "2s 2h 2d 2c Kh", 3, 17200, 60000, true, 0, 0},
      {"DEUCES_WILD", "As Ah 4d 8c Js", 2, 2200, 60000.5, false, 1, 11},
      {"SEVENS_WILD", "Ts Js Qs Ks As", 5, 62200, 55200, false, 0, 10},
      {"JOKER_POKER", "Xs Kh 8d 5c 3s", 2, 2250, 60000, true, 0, 10},
      {"JOKER_WILD_ACES", "Xs Kh 8d 5c 3s", 2, 2200, 60000.5, false, 0.4, 10},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " " + c.hand + " coins " + std::to_string(c.coins));
    root = std::make_shared<GAME_ROOT>();
    root->GLB_TOURNAMENT_GAME = false;
    root->GLB_GAMEPLAY_SELECTED = c.variant;
    root->LOAD_GOOD_TABLE_INFOS(c.variant);
    root->GLB_BET_MULTIPLIER = c.coins;
    root->GLB_JACKPOT_AMOUNT = 60000;
    root->GLB_COUNT_TIME_WITHOUT_4OFKIND = 10;
    root->GLB_ROUND_STEP = 2;
    set_hand(c.hand);
    root->CHECK_COMBINATION();
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, c.cash_after);
    EXPECT_NEAR(root->GLB_JACKPOT_AMOUNT, c.jackpot_after, 1e-9);
    EXPECT_EQ(root->GLB_WIN_HAND, c.win_hand);
    EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, c.loose_learning);
    EXPECT_EQ(root->GLB_COUNT_TIME_WITHOUT_4OFKIND, c.drought);
    const bool paid = c.cash_after != 2200;
    EXPECT_EQ(root->GLB_STAT_WIN_CLASSIC, paid ? 1 : 0);
    EXPECT_EQ(root->GLB_STAT_LOOSE_CLASSIC, paid ? 0 : 1);
    EXPECT_EQ(root->GLB_WIN_HANDS_TOTAL, c.win_hand ? 1 : 0);
    EXPECT_EQ(root->GLB_CLOVER_amount, paid ? 209 : 200);
  }
}

TEST_F(ResultsTest, FinalWinCountsItsHandAndFlags) {
  root->GLB_ROUND_STEP = 2;
  set_hand("Ts Js Qs Ks As");
  root->GLB_BET_MULTIPLIER = 3;
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_STAT_NAT_ROY_FLUSH_CLASSIC, 1);
  EXPECT_FALSE(root->GLB_BIG_HAND_DETECTED);
  EXPECT_FALSE(root->GLB_VERY_BIG_HAND_DETECTED);

  set_hand("9s Ts Js Qs Ks");
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_STAT_STRAIGHT_FLUSH_CLASSIC, 1);
  EXPECT_TRUE(root->GLB_VERY_BIG_HAND_DETECTED);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 50);

  set_hand("9s Th Jd Qc Ks");
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_STAT_STRAIGHT_CLASSIC, 1);
  EXPECT_TRUE(root->GLB_BIG_HAND_DETECTED);
  EXPECT_EQ(root->GLB_WIN_HANDS_TOTAL, 2);
}

TEST_F(ResultsTest, DealtHandOnlyAnnounces) {
  root->GLB_ROUND_STEP = 1;
  root->GLB_COUNT_TIME_WITHOUT_4OFKIND = 30;
  set_hand("7s 7h 7d 7c 2s");
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_COUNT_TIME_WITHOUT_4OFKIND, 0);  // reset even if broken up on the draw
  EXPECT_TRUE(root->GLB_VERY_BIG_HAND_DETECTED);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2200);
  EXPECT_EQ(root->GLB_STAT_4_OF_KIND_CLASSIC, 0);
  EXPECT_EQ(root->GLB_STAT_WIN_CLASSIC, 0);
  EXPECT_FALSE(root->GLB_WIN_HAND);

  set_hand("2s 5h 9d Jc Kh");
  root->CHECK_COMBINATION();
  EXPECT_DOUBLE_EQ(root->GLB_JACKPOT_AMOUNT, 55000);
  EXPECT_EQ(root->GLB_STAT_LOOSE_CLASSIC, 0);
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 0);
}

TEST_F(ResultsTest, PayComesFromTheLoadedTable) {
  root->GLB_ROUND_STEP = 2;
  root->GLB_Arr_DICO_REWARDS[8].reward = "7";  // jacks or better
  set_hand("Js Jh 4d 8c 2s");
  root->CHECK_COMBINATION();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2200 + 7 * 2 * 25);

  // No table loaded: the variant's own pay, never a crash.
  root->GLB_Arr_DICO_REWARDS.clear();
  root->GLB_CASH_AMOUNT = 2200;
  root->CHECK_COMBINATION();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2250);
}

TEST_F(ResultsTest, UnknownVariantRunsNoResults) {
  root->GLB_GAMEPLAY_SELECTED = "jack_or_better";
  root->GLB_ROUND_STEP = 2;
  set_hand("Js Jh 4d 8c 2s");
  root->CHECK_COMBINATION();
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2200);
  EXPECT_EQ(root->GLB_STAT_WIN_CLASSIC, 0);

  root->GLB_ARRAY_RANK = {1, 2};  // a damaged hand reads as five slots
  root->GLB_GAMEPLAY_SELECTED = "JACK_OR_BETTER";
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_STAT_WIN_CLASSIC + root->GLB_STAT_LOOSE_CLASSIC, 1);
}

TEST_F(ResultsTest, TableLoaderKeepsThePreviousTableForUnknownIds) {
  EXPECT_EQ(root->GLB_GAMEPLAY_MODE_INFO_TXT, "JACKS OR BETTER");
  root->LOAD_GOOD_TABLE_INFOS("DEUCES_WILD");
  EXPECT_EQ(root->GLB_GAMEPLAY_MODE_INFO_TXT, "DEUCES WILD");
  EXPECT_EQ(root->GLB_TOTAL_POSSIBLE_HANDS, 10);
  EXPECT_EQ(root->GLB_Arr_DICO_REWARDS[0].name_reward, "NATURAL ROYAL FLUSH");
  root->LOAD_GOOD_TABLE_INFOS("deuces_wild");
  root->LOAD_GOOD_TABLE_INFOS("");
  EXPECT_EQ(root->GLB_GAMEPLAY_MODE_INFO_TXT, "DEUCES WILD");
  EXPECT_EQ(root->GLB_TOTAL_POSSIBLE_HANDS, 10);
  root->LOAD_GOOD_TABLE_INFOS("SUPER_DOUBLE_DOUBLE_BONUS");
  EXPECT_EQ(root->GLB_Arr_DICO_REWARDS.back().id_hand, "15");
}

}  // namespace
