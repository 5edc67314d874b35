/*
 * Pins the card generator down to the order in which it takes random values. A test fills a Queue
 * with values for the wanted ranks, suits and jokers, passes source() to generate_deal or
 * generate_draw, then compares the hand and the returned number of generations. Values have to be
 * queued in the order they are taken: ranks, suits, jokers in the joker variant, then the judge
 * chance at a deal. A left() of zero shows that nothing was skipped, and a dry queue fails the
 * test if anything extra was taken.
 */
#include "engine/card_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "hand_notation.h"

namespace engine {
namespace {

using test_support::parse_hand;

// Hands out queued values in order; running dry is a test failure.
class Queue {
public:
  void push(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
  void ranks(std::initializer_list<int> ranks) {
    // Aims at the middle of the rank's step, so rounding cannot tip it into a neighbour. For rank
    // 5, u is 4.5/13; times 13 and floored it gives 4, plus the minimum of 1 makes 5.
    for (int r : ranks) values_.push_back((r - 0.5) / 13.0);
  }
  void suits(std::initializer_list<int> suits) {
    // Suits start at 0, so the half is added: suit 3 gives 0.875, and 0.875 * 4 = 3.5 floors to 3.
    for (int s : suits) values_.push_back((s + 0.5) / 4.0);
  }
  // Joker draws: 1 gives a joker (u below 1/28).
  void jokers(std::initializer_list<int> flags) {
    for (int f : flags) values_.push_back(f ? 0.01 : 0.5);
  }
  size_t left() const { return values_.size(); }
  // The function keeps a pointer to this Queue, so the Queue must outlive it. Values pushed later
  // are seen too, which lets one Queue serve several calls.
  RandomFn source() {
    return [this] {
      if (values_.empty()) {
        ADD_FAILURE() << "random source ran dry";
        // A usable value is still returned after the failure, so the generator can finish instead
        // of reading an empty deque.
        return 0.5;
      }
      const double u = values_.front();
      values_.pop_front();
      return u;
    };
  }

private:
  std::deque<double> values_;
};

constexpr double JUDGE_YES = 0.0;  // randomRange(1, n) == 1
// Lands on the top of a small range: for 1 to 3, 0.99 * 3 = 2.97 floors to 2 and gives 3, so the
// judge is not called.
constexpr double JUDGE_NO = 0.99;

TEST(CardGeneration, RandomRangeStaysInRange) {
  auto constant = [](double u) { return RandomFn([u] { return u; }); };
  EXPECT_EQ(randomRange(1, 13, constant(0.0)), 1);
  EXPECT_EQ(randomRange(1, 13, constant(0.999999)), 13);
  EXPECT_EQ(randomRange(1, 13, constant(1.0)), 13);
  EXPECT_EQ(randomRange(1, 13, constant(7.5)), 13);
  EXPECT_EQ(randomRange(1, 13, constant(-0.5)), 1);
  // NaN, like a negative value, ends at the minimum; values of 1 and more end at the maximum.
  EXPECT_EQ(randomRange(1, 13, constant(std::numeric_limits<double>::quiet_NaN())), 1);
  EXPECT_EQ(randomRange(0, 3, constant(0.5)), 2);
  // A range whose maximum lies below its minimum gives the minimum.
  EXPECT_EQ(randomRange(5, 2, constant(0.5)), 5);
  EXPECT_EQ(randomRange(1, 28, RandomFn{}), 1);
}

// floor(u * (max - min + 1)) + min, held inside the range, for values of u at and around the
// edges of every step, over small and whole-int32 ranges.
TEST(CardGeneration, RandomRangeIsTheFloorOfTheScaledValue) {
  auto reference = [](int32_t min, int32_t max, double u) -> int64_t {
    if (max <= min) return min;
    // Computed in double because the whole int32 range has 4294967296 values, which would overflow
    // int32 arithmetic.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    // The comparison is false for NaN as well as for negative values, so both get offset 0.
    const double offset = u >= 0 ? std::floor(u * span) : 0.0;
    // Catches u of 1 or more, infinity included, before the cast to an integer, which would be
    // undefined for a value that does not fit.
    if (!(offset < span)) return max;
    return static_cast<int64_t>(static_cast<double>(min) + offset);
  };
  const std::vector<std::pair<int32_t, int32_t>> ranges = {
      {1, 13},
      {0, 3},
      {1, 28},
      {-5, 5},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
      {std::numeric_limits<int32_t>::max() - 2, std::numeric_limits<int32_t>::max()}};
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                1.0,
                                std::nextafter(1.0, 0.0),
                                -1e-300,
                                1e300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // 56 is a multiple of 4 and of 28, so k/56 hits the step edges of the ranges 0..3 and 1..28
  // (14/56 is the first edge of 0..3). The nextafter neighbours test both sides of each edge.
  for (int k = 0; k <= 56; ++k) {
    const double u = k / 56.0;
    values.insert(values.end(), {u, std::nextafter(u, 0.0), std::nextafter(u, 2.0)});
  }
  for (const auto& [min, max] : ranges)
    for (double u : values)
      EXPECT_EQ(randomRange(min, max, [u] { return u; }), reference(min, max, u)) << min << ".." << max << " u " << u;
}

TEST(CardGeneration, DealDrawsRanksThenSuitsThenJudgeChance) {
  Queue q;
  q.ranks({1, 5, 9, 12, 13});
  q.suits({0, 1, 2, 3, 0});
  q.push({JUDGE_NO});
  HandSlots hand;
  // Old hold flags must not matter to a deal: all five places are drawn anyway, and the flags are
  // cleared.
  hand.GLB_ARRAY_HOLDED_CARD = {1, 1, 0, 1, 0};
  int judged = 0;
  const int32_t generations =
      generate_deal(hand, false, TableMode::normal, 3, q.source(), [&](const HandSlots&) { ++judged; });
  EXPECT_EQ(generations, 1);
  EXPECT_EQ(judged, 0);
  EXPECT_EQ(q.left(), 0u);
  const HandSlots expected = parse_hand("As 5h 9d Qc Ks");
  EXPECT_EQ(hand.GLB_ARRAY_RANK, expected.GLB_ARRAY_RANK);
  EXPECT_EQ(hand.GLB_ARRAY_SUIT, expected.GLB_ARRAY_SUIT);
  EXPECT_EQ(hand.GLB_ARRAY_HOLDED_CARD, (std::array<int32_t, 5>{}));
}

TEST(CardGeneration, DuplicateAtTheDealRedrawsAllFive) {
  Queue q;
  q.ranks({4, 4, 9, 12, 13});
  q.suits({2, 2, 0, 0, 0});  // two fours of one suit
  q.push({JUDGE_YES});
  q.ranks({2, 3, 4, 5, 6});
  q.suits({1, 1, 1, 1, 3});
  q.push({JUDGE_NO});
  HandSlots hand;
  std::vector<HandSlots> judged;
  const int32_t generations =
      generate_deal(hand, false, TableMode::normal, 3, q.source(), [&](const HandSlots& h) { judged.push_back(h); });
  // Each generation takes its own five ranks, five suits and judge chance, so 22 values are used
  // up here.
  EXPECT_EQ(generations, 2);
  EXPECT_EQ(q.left(), 0u);
  ASSERT_EQ(judged.size(), 1u);  // the judge also sees the set thrown away
  EXPECT_TRUE(CHECK_IF_CLONE_CARD(judged[0]));
  EXPECT_EQ(hand.GLB_ARRAY_RANK, (std::array<int32_t, 5>{2, 3, 4, 5, 6}));
  EXPECT_FALSE(CHECK_IF_CLONE_CARD(hand));
}

TEST(CardGeneration, JudgeChanceByMode) {
  Queue q;
  q.ranks({2, 3, 4, 5, 6});
  q.suits({0, 0, 0, 0, 0});
  HandSlots hand;
  int judged = 0;
  auto judge = [&](const HandSlots&) { ++judged; };
  // The five ranks differ, so one generation is enough and any leftover or missing value would
  // come from the judge chance.
  generate_deal(hand, false, TableMode::lucky_clover, 3, q.source(), judge);  // no chance draw
  EXPECT_EQ(judged, 1);
  EXPECT_EQ(q.left(), 0u);
  q.ranks({2, 3, 4, 5, 6});
  q.suits({0, 0, 0, 0, 0});
  // 0.49 tells a range of 2 from a longer one: 0.49 * 2 floors to 0 and gives 1, while 0.49 * 3 =
  // 1.47 would give 2.
  q.push({0.49});  // randomRange(1, 2) gives 1
  generate_deal(hand, false, TableMode::tournament, 3, q.source(), judge);
  EXPECT_EQ(judged, 2);
  EXPECT_EQ(q.left(), 0u);
}

TEST(CardGeneration, JokersAreDrawnLastAndKeepTheirSuit) {
  Queue q;
  q.ranks({1, 5, 9, 12, 13});
  q.suits({0, 1, 2, 3, 0});
  q.jokers({0, 0, 1, 0, 1});
  q.push({JUDGE_NO});
  HandSlots hand;
  // No judge is passed, yet the chance value is still taken, as the empty queue below shows.
  generate_deal(hand, true, TableMode::normal, 3, q.source());
  EXPECT_EQ(q.left(), 0u);
  EXPECT_EQ(hand.card(2), (Card{JOKER_RANK, 2}));
  EXPECT_EQ(hand.card(4), (Card{JOKER_RANK, 0}));
  EXPECT_EQ(hand.card(0), (Card{1, 0}));
}

TEST(CardGeneration, TwoJokersOfOneSuitAreADuplicate) {
  EXPECT_TRUE(CHECK_IF_CLONE_CARD(parse_hand("Xs 3h Xs 8c Ks")));
  EXPECT_FALSE(CHECK_IF_CLONE_CARD(parse_hand("Xs 3h Xh 8c Ks")));
  Queue q;
  q.ranks({1, 5, 9, 12, 13});
  q.suits({0, 1, 2, 3, 0});
  // The ranks drawn for these places, 1 and 13, differ. The duplicate appears only once jokers
  // have replaced them, so the check has to follow the joker draw.
  q.jokers({1, 0, 0, 0, 1});  // jokers in places 0 and 4, both suit 0
  q.push({JUDGE_NO});
  q.ranks({1, 5, 9, 12, 13});
  q.suits({0, 1, 2, 3, 1});
  q.jokers({1, 0, 0, 0, 1});  // suits now differ
  q.push({JUDGE_NO});
  HandSlots hand;
  EXPECT_EQ(generate_deal(hand, true, TableMode::normal, 3, q.source()), 2);
  EXPECT_EQ(q.left(), 0u);
  EXPECT_EQ(hand.card(0), (Card{JOKER_RANK, 0}));
  EXPECT_EQ(hand.card(4), (Card{JOKER_RANK, 1}));
}

TEST(CardGeneration, DrawReplacesOnlyFreePlaces) {
  HandSlots hand = parse_hand("As Kh 9d 5c 2s");
  hand.GLB_ARRAY_HOLDED_CARD = {1, 1, 1, 1, 0};
  Queue q;
  q.ranks({7});
  q.suits({3});
  EXPECT_EQ(generate_draw(hand, false, q.source()), 1);
  EXPECT_EQ(q.left(), 0u);
  EXPECT_EQ(hand.card(4), (Card{7, 3}));
  EXPECT_EQ(hand.card(0), (Card{1, 0}));
  // Unlike a deal, a draw leaves the hold flags as they were.
  EXPECT_EQ(hand.GLB_ARRAY_HOLDED_CARD, (std::array<int32_t, 5>{1, 1, 1, 1, 0}));

  hand.GLB_ARRAY_HOLDED_CARD = {1, 1, 1, 1, 1};
  const HandSlots before = hand;
  // The queue is empty, so taking even one value would fail in source(). The result is still 1,
  // not 0.
  EXPECT_EQ(generate_draw(hand, false, q.source()), 1);  // no value drawn
  EXPECT_EQ(hand.GLB_ARRAY_RANK, before.GLB_ARRAY_RANK);
  EXPECT_EQ(hand.GLB_ARRAY_SUIT, before.GLB_ARRAY_SUIT);
}

TEST(CardGeneration, DrawMayBringBackADiscardButNotACardOnTheTable) {
  HandSlots hand = parse_hand("As Kh 9d 5c 2s");
  hand.GLB_ARRAY_HOLDED_CARD = {1, 0, 1, 0, 1};
  Queue q;
  q.ranks({13, 1});  // the discarded king of hearts, then the held ace of spades
  q.suits({1, 0});
  // The clash in place 3 makes the generator redraw every free place, so place 1 needs a second
  // king although its first one was fine.
  q.ranks({13, 8});  // again the king, and an eight
  q.suits({1, 2});
  EXPECT_EQ(generate_draw(hand, false, q.source()), 2);
  EXPECT_EQ(q.left(), 0u);
  EXPECT_EQ(hand.card(1), (Card{13, 1}));
  EXPECT_EQ(hand.card(3), (Card{8, 2}));
  EXPECT_EQ(hand.card(0), (Card{1, 0}));
}

TEST(CardGeneration, DrawOfJokerVariantDrawsJokersAfterSuits) {
  HandSlots hand = parse_hand("As Kh 9d 5c 2s");
  hand.GLB_ARRAY_HOLDED_CARD = {0, 1, 1, 0, 1};
  Queue q;
  q.ranks({3, 4});
  q.suits({1, 2});
  // One flag per free place, in place order: the first goes to place 0, the second to place 3,
  // where the joker replaces the 4 and keeps suit 2.
  q.jokers({0, 1});
  generate_draw(hand, true, q.source());
  EXPECT_EQ(q.left(), 0u);
  EXPECT_EQ(hand.card(0), (Card{3, 1}));
  EXPECT_EQ(hand.card(3), (Card{JOKER_RANK, 2}));
}

TEST(CardGeneration, StuckSourceStillEndsWithoutDuplicates) {
  const RandomFn stuck = [] { return 0.0; };  // always the ace of suit 0
  HandSlots hand;
  // Every generation yields five equal cards, so the limit is reached; the distinct cards checked
  // next must then come from somewhere other than the drawn values.
  EXPECT_EQ(generate_deal(hand, false, TableMode::normal, 3, stuck), MAX_GENERATIONS);
  EXPECT_FALSE(CHECK_IF_CLONE_CARD(hand));
  // Set by hand because the deal has cleared the flags. Place 0 and place 2 must survive even when
  // the limit is reached.
  hand.GLB_ARRAY_HOLDED_CARD = {1, 0, 1, 0, 0};
  const Card held0 = hand.card(0), held2 = hand.card(2);
  EXPECT_EQ(generate_draw(hand, false, stuck), MAX_GENERATIONS);
  EXPECT_FALSE(CHECK_IF_CLONE_CARD(hand));
  EXPECT_EQ(hand.card(0), held0);
  EXPECT_EQ(hand.card(2), held2);
}

}  // namespace
}  // namespace engine
