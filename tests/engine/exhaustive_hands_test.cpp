// Every five-card hand, evaluated by the engine and checked against standard counts or a
// brute-force search over every value of the wild cards.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "brute_force.h"
#include "engine/hand_results.h"

namespace engine {

// Test names show the variant's id.
void PrintTo(VariantId id, std::ostream* out) { *out << variant_text(id); }

namespace {

using test_support::BruteForce;
using test_support::for_each_hand;

TEST(ExhaustiveHands, JacksOrBetterMatchesStandardCounts) {
  std::array<int64_t, 9> rows{};
  int64_t lost = 0;
  int64_t total = 0;
  for_each_hand(false, 0, [&](const HandSlots& hand) {
    const auto result = hand_result(hand, VariantId::JACK_OR_BETTER);
    ++total;
    if (result.row < 0)
      ++lost;
    else
      ++rows[result.row];
  });
  EXPECT_EQ(total, 2598960);
  const std::array<int64_t, 9> expected = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(lost, 2598960 - 4 - 36 - 624 - 3744 - 5108 - 10200 - 54912 - 123552 - 337920);
}

std::string describe(const HandSlots& hand) {
  std::string text;
  for (int i = 0; i < HAND_SIZE; ++i) text += card_text(hand.card(i)) + " ";
  return text;
}

class WildExhaustive : public ::testing::TestWithParam<VariantId> {};

TEST_P(WildExhaustive, EveryHandPaysTheBestRowAnyWildValueMakes) {
  const VariantId variant = GetParam();
  BruteForce brute(variant);
  const bool jokers = deals_jokers(variant);
  int64_t checked = 0;
  int64_t mismatches = 0;
  // Joker variants: every hand holding at least one joker (the others are natural hands).
  for_each_hand(jokers, jokers ? 1 : 0, [&](const HandSlots& hand) {
    ++checked;
    const auto result = hand_result(hand, variant);
    const int32_t expected = brute.best_row(hand);
    if (result.row != expected && ++mismatches <= 5) {
      ADD_FAILURE() << describe(hand) << "engine row " << result.row << ", best row " << expected;
    }
  });
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(checked, jokers ? 1220856 : 2598960);
}

INSTANTIATE_TEST_SUITE_P(AllHands, WildExhaustive,
                         ::testing::Values(VariantId::DEUCES_WILD, VariantId::SUPER_BONUS_DEUCES,
                                           VariantId::SEVENS_WILD, VariantId::JOKER_POKER, VariantId::JOKER_WILD_ACES),
                         [](const auto& info) { return std::string(variant_text(info.param)); });

}  // namespace
}  // namespace engine
