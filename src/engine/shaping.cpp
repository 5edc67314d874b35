/*
 * Sorts a drawn hand into one class and accepts or rejects it by the rules of the current mode,
 * moving the strictness count and retry limits in the caller's JudgeState. judge_hand leads: it
 * classifies, raises the count, draws a random number, asks judge_normal or judge_clover, and last
 * may rewrite free places into a four of a kind. Nothing is kept here between calls, so the caller
 * must carry the state from one judgement to the next.
 */
#include "engine/shaping.h"

#include <array>

#include "engine/detectors.h"

namespace engine {

namespace {

enum class HandClass { four_of_a_kind, full_house, straight, flush, three_of_a_kind, two_pair, rest };

struct Judged {
  HandClass cls = HandClass::rest;
  PairGroups pairs;
};

// The first match wins, so a straight flush is classed as a straight, and a lone pair falls to
// rest. The pair groups are kept for every class because the clover limits and the forced four
// read them.
Judged classify(const HandSlots& hand) {
  Judged j;
  j.pairs = Check_for_Pairs(hand);
  const ThreeOfAKind brelan = Check_if_Brelan(hand);
  if (Check_if_Carre(hand).found) {
    j.cls = HandClass::four_of_a_kind;
  } else if (Check_Full_house(brelan, j.pairs)) {
    j.cls = HandClass::full_house;
  } else if (Check_if_Straight(hand).present) {
    j.cls = HandClass::straight;
  } else if (Check_if_Flush(hand)) {
    j.cls = HandClass::flush;
  } else if (brelan.found == 1) {
    j.cls = HandClass::three_of_a_kind;
  } else if (j.pairs.count == 2) {
    j.cls = HandClass::two_pair;
  }
  return j;
}

// Outside the lucky-clover game: only four of a kind, full house, straight and flush pass
// freely; three of a kind and two pair only at the first judgement after a reset.
bool judge_normal(HandClass cls, int32_t c2, int32_t r, bool near_flush, JudgeState& state) {
  switch (cls) {
    case HandClass::four_of_a_kind:
    case HandClass::full_house:
    case HandClass::straight:
      state.strictness = 0;
      return true;
    case HandClass::flush:
      // Leaving 2 instead of 0 means that, unless a deal resets the count, the next judgement has
      // c2 = 4 and turns three of a kind and two pair away.
      state.strictness = 2;
      return true;
    default:
      break;
  }
  state.strictness = c2;
  // From a count of 0, c2 is 2 at the first judgement and 4 at the second, which raises the limit
  // to 50. A near flush then brings it to 30.
  if (c2 > 3) state.fairness_limit = 50;
  if (near_flush) state.fairness_limit = 30;
  if (cls == HandClass::three_of_a_kind) return c2 <= 3 && !near_flush;
  if (cls == HandClass::two_pair) return r == 1 && c2 <= 3 && !near_flush;
  return false;
}

bool judge_clover(const Judged& j, int32_t c2, int32_t r, bool near_flush, double loose_learning, JudgeState& state) {
  bool accept = false;
  switch (j.cls) {
    case HandClass::four_of_a_kind:
    case HandClass::full_house:
      state.strictness = 0;
      accept = true;
      break;
    case HandClass::straight:
    case HandClass::flush:
      state.strictness = c2;
      accept = true;
      break;
    case HandClass::three_of_a_kind:
    case HandClass::two_pair:
      state.strictness = c2;
      // From a count of 0, c2 reaches 30 at the fifteenth judgement, so from the sixteenth on
      // these classes are rejected whatever r is.
      accept = r == 1 && c2 <= 30;
      break;
    case HandClass::rest:
      state.strictness = c2;
      break;
  }
  // The retry limit, later rules overriding earlier ones.
  const bool one_group = j.pairs.count == 1;
  // A lone pair of nines gets 10, then 12 because 9 is below 11, and 30 once c2 is 32. A loss
  // account above 2 ends at 21 in all cases. If no rule matches, the earlier limit stays.
  if (one_group) state.hack_limit = 10;
  if (near_flush) state.hack_limit = 12;
  if (j.pairs.count == 2) state.hack_limit = 10;
  if (one_group && j.pairs.ranks[0] < 11) state.hack_limit = 12;
  if (c2 > 30 && j.cls != HandClass::four_of_a_kind && j.cls != HandClass::full_house) state.hack_limit = 30;
  if (loose_learning > 2) state.hack_limit = 21;
  return accept;
}

}  // namespace

bool holds_exactly_a_pair(const HandSlots& hand) {
  std::array<int32_t, HAND_SIZE> held{};
  int count = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (hand.is_held(i)) held[count++] = hand.GLB_ARRAY_RANK[i];
  }
  // The count test is needed: with nothing held, both entries are still 0 and would compare equal.
  return count == 2 && held[0] == held[1];
}

bool force_four_of_a_kind(HandSlots& hand) {
  const PairGroups pairs = Check_for_Pairs(hand);
  if (pairs.count != 1) return false;
  const int32_t rank = pairs.ranks[0];
  std::array<bool, 4> suit_used{};
  int on_table = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (hand.GLB_ARRAY_RANK[i] != rank) continue;
    ++on_table;
    const int32_t suit = hand.GLB_ARRAY_SUIT[i];
    if (suit >= 0 && suit < 4) suit_used[suit] = true;
  }
  if (on_table < 2 || on_table > 3) return false;
  int missing = 4 - on_table;
  for (int i = 0; i < HAND_SIZE && missing > 0; ++i) {
    // With two nines in suits 0 and 2, the first two free places of another rank become nines in
    // suits 1 and 3.
    if (hand.is_held(i) || hand.GLB_ARRAY_RANK[i] == rank) continue;
    int32_t suit = 0;
    while (suit < 4 && suit_used[suit]) ++suit;
    if (suit == 4) break;  // unreachable: fewer than four cards of the rank hold fewer than four suits
    suit_used[suit] = true;
    hand.set_card(i, {rank, suit});
    --missing;
  }
  return missing == 0;
}

bool judge_hand(HandSlots& hand, const JudgeInput& input, JudgeState& state, const RandomFn& random) {
  // Set before the deal returns, so both straight flags are fresh at either step, while the pair
  // and flush flags change only at the draw.
  state.almost_straight_3 = Check_if_almost_win_Straight_3(hand);
  state.almost_straight_4 = Check_if_almost_win_Straight_4(hand);
  if (input.round_step == 1) {
    state.strictness = 0;
    return true;
  }

  const Judged j = classify(hand);
  const int32_t c = state.strictness;
  const bool four = j.cls == HandClass::four_of_a_kind;
  // A count of 68 becomes 70 and then stays there.
  const int32_t c2 = !four && c < STRICTNESS_CAP ? c + 2 : c;
  const int32_t r = randomRange(0, 3, random);
  const bool near_flush = Check_if_Almost_Flush_Clover(hand);

  bool accept = input.lucky_clover ? judge_clover(j, c2, r, near_flush, input.loose_learning, state)
                                   : judge_normal(j.cls, c2, r, near_flush, state);
  state.almost_brelan = holds_exactly_a_pair(hand);
  state.almost_flush = near_flush;

  // After a long drought a held pair becomes four of a kind; the count keeps c2.
  if (!four && state.almost_brelan && j.pairs.count == 1 && input.drought_without_four > FORCED_FOUR_DROUGHT) {
    // With exactly two cards held, three places are free, enough for the one or two missing cards.
    // Success overrides a rejection.
    if (force_four_of_a_kind(hand)) accept = true;
  }
  return accept;
}

}  // namespace engine
