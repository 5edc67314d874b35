// The lookup tables against the detector chain on every hand of every variant: the detectors'
// results and the pay row must be the same, field by field, in any order of the places.
#include "engine/fast_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brute_force.h"

namespace engine {
namespace {

using test_support::for_each_hand;

// Only used in failure messages, to show which hand the two evaluations disagree on.
std::string describe(const HandSlots& hand) {
  std::string text;
  for (int i = 0; i < HAND_SIZE; ++i) text += card_text(hand.card(i)) + " ";
  return text;
}

// Ranks, kickers and counts are compared even when their found flag is false. The tables must
// therefore also reproduce what the detectors leave in those fields when nothing was found, not
// just the hits.
bool same(const DetectorResults& a, const DetectorResults& b) {
  return a.four_of_a_kind.found == b.four_of_a_kind.found && a.four_of_a_kind.rank == b.four_of_a_kind.rank &&
         a.four_of_a_kind.kicker == b.four_of_a_kind.kicker && a.full_house == b.full_house && a.flush == b.flush &&
         a.straight.present == b.straight.present && a.straight.ace_high == b.straight.ace_high &&
         a.three_of_a_kind.found == b.three_of_a_kind.found && a.three_of_a_kind.rank == b.three_of_a_kind.rank &&
         a.pairs.count == b.pairs.count && a.pairs.ranks == b.pairs.ranks && a.wild.found == b.wild.found &&
         a.wild.count == b.wild.count && a.wild_flush == b.wild_flush &&
         a.wild_straight.present == b.wild_straight.present && a.wild_straight.ace_high == b.wild_straight.ace_high &&
         a.aces.found == b.aces.found && a.aces.count == b.aces.count && a.jokers.found == b.jokers.found &&
         a.jokers.count == b.jokers.count && a.joker_flush == b.joker_flush &&
         a.joker_straight.present == b.joker_straight.present &&
         a.joker_straight.ace_high == b.joker_straight.ace_high &&
         a.king_or_ace_with_joker.found == b.king_or_ace_with_joker.found &&
         a.king_or_ace_with_joker.rank == b.king_or_ace_with_joker.rank;
}

// Covers the side data as well as the row, so a table entry with the right pay but a wrong banner,
// flag or statistic still counts as a mismatch.
bool same(const HandResult& a, const HandResult& b) {
  return a.win == b.win && a.row == b.row && a.message == b.message && a.banner == b.banner && a.flag == b.flag &&
         a.resets_drought == b.resets_drought && a.stat == b.stat && a.natural_royal == b.natural_royal &&
         a.reward == b.reward && a.name_reward == b.name_reward;
}

class FastEvaluation : public ::testing::TestWithParam<VariantId> {};

TEST_P(FastEvaluation, EveryHandMatchesTheDetectorChain) {
  const VariantId variant = GetParam();
  int64_t checked = 0;
  int64_t mismatches = 0;
  // Compares one hand through all three fast entry points: evaluate, which returns detectors and
  // result together, and the two calls that return only one of them. The chain runs once, and its
  // detector output is passed on to hand_result to get the reference row.
  auto check = [&](const HandSlots& hand) {
    ++checked;
    const DetectorResults chain_detectors = run_detectors(hand, variant);
    const HandResult chain_result = hand_result(hand, chain_detectors, variant);
    const Evaluation fast = evaluate(hand, variant);
    const bool ok = same(fast.detectors, chain_detectors) && same(fast.result, chain_result) &&
                    same(fast_hand_result(hand, variant), chain_result) &&
                    same(fast_detectors(hand, variant), chain_detectors);
    // The count goes up for each mismatch because the increment sits in the condition, but only
    // the first five are printed. A broken table would otherwise flood the log with millions of
    // lines.
    if (!ok && ++mismatches <= 5)
      ADD_FAILURE() << describe(hand) << "chain row " << chain_result.row << ", table row " << fast.result.row;
  };
  int64_t n = 0;
  for_each_hand(deals_jokers(variant), 0, [&](const HandSlots& hand) {
    check(hand);
    // The places in another order: the tables must not depend on it.
    if (++n % 7 == 0) {
      // Ranks and suits live in two parallel arrays, so both must be reversed or the cards would
      // change their suits. Slot 0 trades places with 4 and 1 with 3. Doing this for one hand in
      // seven keeps the added run time small.
      HandSlots turned = hand;
      std::reverse(turned.GLB_ARRAY_RANK.begin(), turned.GLB_ARRAY_RANK.end());
      std::reverse(turned.GLB_ARRAY_SUIT.begin(), turned.GLB_ARRAY_SUIT.end());
      check(turned);
    }
  });
  EXPECT_EQ(mismatches, 0);
  // Guards against an enumeration that visits too little, which would pass with zero mismatches.
  // 2598960 is the number of five-card hands from 52 cards. The reversed hands add a seventh,
  // 371280, and jokers add more, hence a lower bound and not an exact count.
  EXPECT_GE(checked, 2598960);
}

INSTANTIATE_TEST_SUITE_P(AllVariants, FastEvaluation, ::testing::ValuesIn(ALL_VARIANTS),
                         [](const auto& info) { return std::string(variant_text(info.param)); });

// A hand no game can hold still gets the chain's answer: ranks and suits out of range (one
// bit past the range too), five cards of one rank, a card twice, a joker outside the joker
// variants.
TEST(FastEvaluationEdges, OutOfRangeAndRepeatedCardsFallBackToTheChain) {
  // Valid ranks run from 1 to 14, with 14 the joker, and valid suits from 0 to 3. The last hand
  // carries a suit with only bit 30 set: its low bits are all zero, so code that masked the suit
  // before checking its range would read suit 0 and see a flush. Rank 16 likewise has four zero
  // low bits.
  const std::vector<HandSlots> hands = {
      make_hand({Card{0, 0}, Card{15, 2}, Card{3, 7}, Card{4, 1}, Card{5, -1}}),
      make_hand({Card{1, 0}, Card{1, 0}, Card{1, 0}, Card{1, 0}, Card{1, 0}}),
      make_hand({Card{1, 0}, Card{1, 1}, Card{1, 2}, Card{1, 3}, Card{1, 0}}),
      make_hand({Card{14, 0}, Card{14, 1}, Card{14, 2}, Card{14, 3}, Card{14, 1}}),
      make_hand({Card{1, 0}, Card{1, 0}, Card{13, 1}, Card{12, 2}, Card{11, 3}}),
      make_hand({Card{10, 2}, Card{11, 2}, Card{12, 2}, Card{13, 2}, Card{13, 2}}),
      make_hand({Card{14, 0}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0}}),
      make_hand({Card{15, 0}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0}}),
      make_hand({Card{16, 0}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0}}),
      make_hand({Card{1, 4}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0}}),
      make_hand({Card{-1, 0}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0}}),
      make_hand({Card{2, 0}, Card{13, 0}, Card{12, 0}, Card{11, 0}, Card{10, 0x40000000}}),
  };
  // Each hand runs under each variant, which is how a joker gets into variants that deal none.
  for (VariantId variant : ALL_VARIANTS)
    for (const HandSlots& hand : hands) {
      const DetectorResults chain_detectors = run_detectors(hand, variant);
      // The reference comes from the call that goes through the detectors by name, so it does not
      // depend on which path hand_result takes.
      const HandResult chain_result = hand_result_by_detectors(hand, variant);
      EXPECT_TRUE(same(fast_hand_result(hand, variant), chain_result))
          << variant_text(variant) << " " << describe(hand);
      EXPECT_TRUE(same(fast_detectors(hand, variant), chain_detectors))
          << variant_text(variant) << " " << describe(hand);
      const Evaluation both = evaluate(hand, variant);
      EXPECT_TRUE(same(both.detectors, chain_detectors) && same(both.result, chain_result))
          << variant_text(variant) << " " << describe(hand);
    }
}

}  // namespace
}  // namespace engine
