// The double-up's biased deal on its own: the deal kind by mode, cash and level, the conditions
// of each kind, and the split of a blind pick over many deals.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "engine/card_generation.h"
#include "engine/double_up_deal.h"

namespace {

using engine::DoubleUpTable;

// One table state and the highest deal kind it allows. The cases sit on both sides of each limit,
// such as cash of 2500 and 2501, so a shifted comparison shows up.
struct KindCase {
  const char* what;
  DoubleUpTable table;
  int32_t highest_kind;  // the top of the range the kind is drawn from
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.what; }

class DealKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(DealKind, DrawnFromTheRangeOfItsRule) {
  const KindCase& c = GetParam();
  // 0.9999 reaches the top of each range used here: for 8 kinds, 7.9992 floors to 7 and gives kind
  // 8. Together with 0.0 giving kind 1, this fixes both ends of the range.
  EXPECT_EQ(engine::double_up_deal_kind(c.table, [] { return 0.9999; }), c.highest_kind) << c.what;
  EXPECT_EQ(engine::double_up_deal_kind(c.table, [] { return 0.0; }), 1) << c.what;
}

// Tests are named by index because the descriptions contain spaces and commas, which GoogleTest
// does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Rules, DealKind,
                         ::testing::Values(KindCase{"cash of exactly 2500 counts as low", {false, 2500, 5, 4}, 3},
                                           KindCase{"high cash, first double", {false, 2501, 1, 4}, 3},
                                           KindCase{"high cash, second double", {false, 2501, 2, 4}, 8},
                                           KindCase{"high cash, threshold of 1", {false, 90000, 1, 1}, 8},
                                           KindCase{"lucky clover up to level 3", {true, 90000, 3, 4}, 3},
                                           KindCase{"lucky clover from level 4", {true, 10, 4, 4}, 5},
                                           KindCase{"lucky clover at level 9", {true, 10, 9, 4}, 10}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The generator sits behind a shared pointer so that copies of the returned function continue one
// sequence. Held by value, each copy would repeat the same numbers.
engine::RandomFn seeded(uint32_t seed) {
  auto engine_ = std::make_shared<std::mt19937>(seed);
  return [engine_] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine_); };
}

TEST(DoubleUpDeal, KindsOneAndTwoBringNoAceAndACardAtLeastTheDealers) {
  const engine::RandomFn random = seeded(7);
  bool saw_ace_dealer_in_kind_three = false;
  for (int i = 0; i < 2000; ++i) {
    // Alternates between kinds 1 and 2, which share the same conditions.
    const engine::HandSlots h = engine::generate_double_up_deal(1 + i % 2, false, 1, random);
    EXPECT_FALSE(engine::CHECK_IF_CLONE_CARD(h));
    bool some_at_least = false;
    for (int s = 0; s < engine::HAND_SIZE; ++s) {
      // ASSERT ends the test at the first bad rank instead of reporting it again over thousands of
      // deals.
      ASSERT_GE(h.GLB_ARRAY_RANK[s], 2);
      ASSERT_LE(h.GLB_ARRAY_RANK[s], 13);
      // Slot 0 is the dealer's. A tie is enough, so a dealer's king needs another king among the
      // four other cards.
      if (s > 0 && h.GLB_ARRAY_RANK[s] >= h.GLB_ARRAY_RANK[0]) some_at_least = true;
    }
    EXPECT_TRUE(some_at_least);
    EXPECT_EQ(h.GLB_ARRAY_HOLDED_CARD, (std::array<int32_t, 5>{}));
    // A separate deal of kind 3 in each pass; one dealer's ace over the whole loop is enough to
    // show that aces are not removed there.
    if (engine::generate_double_up_deal(3, false, 1, random).GLB_ARRAY_RANK[0] == 1)
      saw_ace_dealer_in_kind_three = true;
  }
  EXPECT_TRUE(saw_ace_dealer_in_kind_three);  // kinds 3 and more keep the aces
}

TEST(DoubleUpDeal, LuckyCloverDealerIsTwoToNineUpToLevelFour) {
  const engine::RandomFn random = seeded(11);
  bool above_nine_at_level_five = false;
  for (int i = 0; i < 2000; ++i) {
    const int32_t dealer = engine::generate_double_up_deal(4, true, 4, random).GLB_ARRAY_RANK[0];
    ASSERT_GE(dealer, 2);
    ASSERT_LE(dealer, 9);
    const int32_t later = engine::generate_double_up_deal(4, true, 5, random).GLB_ARRAY_RANK[0];
    // Rank 1 is tested on its own because an ace is stored as 1 but lies above the nine in play.
    if (later > 9 || later == 1) above_nine_at_level_five = true;
  }
  EXPECT_TRUE(above_nine_at_level_five);
}

TEST(DoubleUpDeal, ASourceStuckOnOneValueStillEndsWithAValidDeal) {
  // One kind with the extra conditions and one without, since validity depends on the kind.
  for (int32_t kind : {1, 3}) {
    const engine::HandSlots h = engine::generate_double_up_deal(kind, false, 1, [] { return 0.0; });
    EXPECT_TRUE(engine::double_up_deal_valid(h, kind));
  }
}

TEST(DoubleUpDeal, AnAceCountsAboveTheKing) {
  using engine::PickOutcome;
  // The player's rank is the first argument and the dealer's the second; swapping them turns wins
  // into losses.
  EXPECT_EQ(engine::double_up_pick_outcome(1, 13), PickOutcome::win);
  EXPECT_EQ(engine::double_up_pick_outcome(1, 1), PickOutcome::tie);
  EXPECT_EQ(engine::double_up_pick_outcome(13, 1), PickOutcome::lose);
  EXPECT_EQ(engine::double_up_pick_outcome(2, 3), PickOutcome::lose);
}

// The three shares of a case add up to 1, since each pick is a win, a tie or a loss.
struct SplitCase {
  const char* what;
  int32_t first_kind, second_kind;
  bool lucky_clover;
  double win, tie, lose;
};

std::ostream& operator<<(std::ostream& os, const SplitCase& c) { return os << c.what; }

class BlindPickSplit : public ::testing::TestWithParam<SplitCase> {};

// 100 000 deals, the pick of slot 1 (the player picks blindly, so any slot gives the same split).
// A binomial share over 100 000 has a spread of about 0.0016; 0.008 is five times that and below
// the gap a wrong rule makes (a kind 1 deal without its condition gives 8/17 wins, not 56 %).
TEST_P(BlindPickSplit, NearTheExpectedShares) {
  const SplitCase& c = GetParam();
  const engine::RandomFn random = seeded(2024);
  constexpr int deals = 100000;
  int win = 0, tie = 0, lose = 0;
  for (int i = 0; i < deals; ++i) {
    // Each kind gets half of the deals, so the expected shares are the average of the two.
    const int32_t kind = i % 2 == 0 ? c.first_kind : c.second_kind;
    const engine::HandSlots h = engine::generate_double_up_deal(kind, c.lucky_clover, 1, random);
    switch (engine::double_up_pick_outcome(h.GLB_ARRAY_RANK[1], h.GLB_ARRAY_RANK[0])) {
      case engine::PickOutcome::win:
        ++win;
        break;
      case engine::PickOutcome::tie:
        ++tie;
        break;
      case engine::PickOutcome::lose:
        ++lose;
        break;
    }
  }
  constexpr double tolerance = 0.008;
  EXPECT_NEAR(win / double(deals), c.win, tolerance) << c.what;
  EXPECT_NEAR(tie / double(deals), c.tie, tolerance) << c.what;
  EXPECT_NEAR(lose / double(deals), c.lose, tolerance) << c.what;
}

// For kinds 3 and more, 3 of the 51 other cards tie with the dealer (1/17) and the other 48 split
// evenly, 8/17 each. A lucky clover dealer of 2 to 9 averages 5.5, leaving 8.5 higher ranks or 34
// cards: 34/51 = 2/3 wins, and 14/51 losses. For kinds 1 and 2 without clover, a deck without aces
// would tie at 3/47, about 0.064; leaving out deals where the dealer beats all four cards raises
// ties to 0.077 and wins to 0.563.
INSTANTIATE_TEST_SUITE_P(Kinds, BlindPickSplit,
                         ::testing::Values(SplitCase{"kinds 1 and 2", 1, 2, false, 0.563, 0.077, 0.360},
                                           SplitCase{"kinds 3 and more", 3, 8, false, 8.0 / 17, 1.0 / 17, 8.0 / 17},
                                           SplitCase{"lucky clover, kinds 1 and 2", 1, 2, true, 0.656, 0.066, 0.278},
                                           SplitCase{"lucky clover, kinds 3 and more", 3, 4, true, 2.0 / 3, 1.0 / 17,
                                                     14.0 / 51}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
