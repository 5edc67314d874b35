// The tournament's pure rules: score steps, prizes, the my-rank window, round prices, the end
// balancing, the tie order and the card's gauge.
#include "modes/tournament_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tournament;

// Last digits 1 and 2 go up to the next five, while 3 and 4 go on to the next ten: 1203 gives
// 1210, not 1205. A multiple of five stays as it is.
TEST(TournamentRules, StepRoundsUpToMultiplesOfFive) {
  struct Case {
    int64_t in;
    int32_t out;
  };
  for (const Case c : std::vector<Case>{{0, 0}, {1, 5}, {2, 5}, {3, 10}, {4, 10}, {5, 5}, {1203, 1210}, {1504, 1510}})
    EXPECT_EQ(round_step(c.in), c.out) << c.in;
  // A damaged score never wraps or goes negative.
  EXPECT_EQ(round_step(-7), 0);
  // 2^40 does not fit the 32-bit result. The exact cap is left open; it must be positive and still
  // a multiple of five.
  EXPECT_GT(round_step(int64_t{1} << 40), 0);
  EXPECT_EQ(round_step(int64_t{1} << 40) % 5, 0);
}

// A maximum of 0 marks a kind without a step range. The list also holds 0 and 15, which must give
// the same empty range instead of failing.
TEST(TournamentRules, StepRangesByKind) {
  for (int32_t k : {1, 2, 3, 9, 11, 12, 13, 14, 0, 15}) EXPECT_EQ(step_range(k).max, 0) << k;
  EXPECT_EQ(step_range(4).min, 200);
  EXPECT_EQ(step_range(5).max, 450);
  EXPECT_EQ(step_range(6).min, 400);
  EXPECT_EQ(step_range(6).max, 700);
  EXPECT_EQ(step_range(8).max, 1200);
  EXPECT_EQ(step_range(10).min, 1200);
  EXPECT_EQ(step_range(10).max, 1500);
}

// Each paying tier is checked at its first and last rank: 1 to 3, 4 to 30, 31 to 100 and 101 to
// 150. Ranks from 151 on, and zero or negative ranks, pay nothing.
TEST(TournamentRules, PrizesByRank) {
  const std::vector<double> prizes{1000000, 300000, 50000, 25000, 0};
  struct Case {
    int32_t rank;
    double prize;
  };
  for (const Case c : std::vector<Case>{{1, 1000000},
                                        {3, 1000000},
                                        {4, 300000},
                                        {30, 300000},
                                        {31, 50000},
                                        {100, 50000},
                                        {101, 25000},
                                        {150, 25000},
                                        {151, 0},
                                        {201, 0},
                                        {0, 0},
                                        {-3, 0},
                                        {211, 0}})
    EXPECT_EQ(prize_for_rank(c.rank, prizes), c.prize) << c.rank;
  // Rank 5 belongs to the second tier and needs the second entry, which this list of one does not
  // have.
  EXPECT_EQ(prize_for_rank(5, {1000000}), 0);  // a list too short for the tier pays nothing
}

// The expected start is rank - 25, held between 1 and 201 - 49 = 152. Rank 100 gives 75, rank 25
// would give 0 and is raised to 1, and rank 201 would give 176 and is lowered to 152.
TEST(TournamentRules, MyRankWindowStaysWithinTheRanking) {
  struct Case {
    int32_t rank;
    int32_t first;
  };
  for (const Case c :
       std::vector<Case>{{1, 1}, {25, 1}, {26, 1}, {27, 2}, {100, 75}, {176, 151}, {177, 152}, {201, 152}})
    EXPECT_EQ(window_first_rank(c.rank, 201), c.first) << c.rank;
}

// With a base of 5000, rounds 1 to 5 add 1000 for each round already bought. From 6 on the price
// starts at 15000 and grows by 5000, so 10 gives 15000 + 4 x 5000 = 35000. The text shows the
// price divided by 100, except at 0, where the round is free but the text still shows the base
// price.
TEST(TournamentRules, RoundPricesAndTexts) {
  struct Case {
    int32_t rounds;
    int64_t price;
    const char* text;
  };
  for (const Case c : std::vector<Case>{{0, 0, "$ 50"},
                                        {1, 6000, "$ 60"},
                                        {2, 7000, "$ 70"},
                                        {5, 10000, "$ 100"},
                                        {6, 15000, "$ 150"},
                                        {7, 20000, "$ 200"},
                                        {10, 35000, "$ 350"}}) {
    EXPECT_EQ(round_price(c.rounds, 5000), c.price) << c.rounds;
    EXPECT_EQ(round_price_text(c.rounds, 5000), c.text) << c.rounds;
  }
}

// The cases sit at the edges of the brackets 0 to 3, 4 to 6, 7 alone, and 8 upwards. Zero passes
// means that no balancing takes place.
TEST(TournamentRules, EndBalancingByRounds) {
  struct Case {
    int32_t rounds, passes, target;
  };
  for (const Case c :
       std::vector<Case>{{0, 13, 181}, {3, 13, 181}, {4, 12, 107}, {6, 12, 107}, {7, 12, 84}, {8, 0, 0}, {20, 0, 0}}) {
    EXPECT_EQ(end_balancing(c.rounds).passes, c.passes) << c.rounds;
    EXPECT_EQ(end_balancing(c.rounds).target, c.target) << c.rounds;
  }
}

// Higher scores come first, and rows with equal scores must keep their input order: 2 before 4,
// then 1, 3, 0. A sort that is not stable could swap tied rows from one call to the next.
TEST(TournamentRules, EqualScoresKeepTheirOrder) {
  struct Row {
    int id;
    int score;
  };
  std::vector<Row> rows{{1, 0}, {2, 10}, {3, 0}, {0, 0}, {4, 10}};
  sort_by_score(rows, [](const Row& r) { return r.score; });
  std::vector<int> ids;
  for (const Row& r : rows) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3, 0}));
}

// Both arguments are in seconds, and the result is the share of time left, 1 - elapsed / duration,
// held between 0 and 1. One day out of two gives 1 - 86400 / 172800 = 0.5.
TEST(TournamentRules, DateGaugeIsClampedToTheTournament) {
  const double d = 172800;
  EXPECT_DOUBLE_EQ(date_gauge_left(0, d), 1);
  EXPECT_DOUBLE_EQ(date_gauge_left(86400, d), 0.5);
  EXPECT_DOUBLE_EQ(date_gauge_left(d, d), 0);
  EXPECT_DOUBLE_EQ(date_gauge_left(3 * d, d), 0);
  EXPECT_DOUBLE_EQ(date_gauge_left(-5000, d), 1);  // a clock set back never over-fills it
}
