#pragma once
// Outcome shaping: the judge that may reject a generated draw, its strictness count and the
// retry limits it raises, and the forced four of a kind after a long drought.
#include <cstdint>

#include "engine/card.h"
#include "engine/card_generation.h"

namespace engine {

// Start values of the two retry limits; every draw starts again from these.
constexpr int32_t FAIRNESS_SHUFFLE_START = 17;  // outside the lucky-clover game
constexpr int32_t HACK_SHUFFLE_START = 4;       // the lucky-clover game
// A retry limit set from outside is never followed beyond this, so a draw always ends quickly.
constexpr int32_t MAX_SHAPING_RETRIES = 1000;
// The strictness count climbs by 2 per judged draw without four of a kind while below this.
constexpr int32_t STRICTNESS_CAP = 70;
// A four of a kind is forced once the drought is above this.
constexpr int32_t FORCED_FOUR_DROUGHT = 55;

// What the judge reads and does not change.
struct JudgeInput {
  int32_t round_step = 1;  // 1 at the deal, 2 at the draw
  bool lucky_clover = false;
  double loose_learning = 0;         // GLB_LOOSE_LEARNING
  int32_t drought_without_four = 0;  // GLB_COUNT_TIME_WITHOUT_4OFKIND
};

// What the judge keeps between calls (the root's fields of the same meaning).
struct JudgeState {
  int32_t strictness = 0;                           // Count_not_4_of_kind_times
  int32_t fairness_limit = FAIRNESS_SHUFFLE_START;  // GLB_Fairness_Suffle_MAX
  int32_t hack_limit = 3;                           // GLB_Hack_Suffle_MAX
  bool almost_brelan = false;                       // GLB_ALMOST_BRELAN
  bool almost_flush = false;                        // GLB_ALMOST_WIN_FLUSH
  bool almost_straight_3 = false;                   // GLB_ALMOST_WIN_STRAIGHT_3
  bool almost_straight_4 = false;                   // GLB_ALMOST_WIN_STRAIGHT_4
};

// The judge. At the deal it accepts and only resets the strictness count (no random draw). At
// the draw it draws one randomRange(0, 3), gives its verdict by hand class and mode, moves the
// count and the retry limit, and may force a four of a kind by rewriting free places of `hand`.
// Returns true to accept the hand.
bool judge_hand(HandSlots& hand, const JudgeInput& input, JudgeState& state, const RandomFn& random);

// Completes a held pair to four of a kind: counts the cards of the pair's rank already on the
// table and gives only as many free places as are missing (leftmost first, passing over free
// places that already hold that rank) the rank and the lowest suits not on the table, so no
// card is ever repeated. Returns false, leaving the hand alone, when the hand holds no single
// group of two or three.
bool force_four_of_a_kind(HandSlots& hand);

// The held cards, in place order, are exactly two and of equal rank.
bool holds_exactly_a_pair(const HandSlots& hand);

}  // namespace engine
