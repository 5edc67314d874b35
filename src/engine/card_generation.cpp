#include "engine/card_generation.h"

namespace engine {

namespace {

constexpr int32_t JOKER_CHANCE = 28;

bool same_card(const HandSlots& hand, int a, int b) {
  return hand.GLB_ARRAY_RANK[a] == hand.GLB_ARRAY_RANK[b] && hand.GLB_ARRAY_SUIT[a] == hand.GLB_ARRAY_SUIT[b];
}

bool on_table_elsewhere(const HandSlots& hand, int slot, Card card) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (i != slot && hand.card(i) == card) return true;
  }
  return false;
}

Card lowest_card_not_on_table(const HandSlots& hand, int slot) {
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = ACE_RANK; rank <= KING_RANK; ++rank) {
      if (!on_table_elsewhere(hand, slot, {rank, suit})) return {rank, suit};
    }
  }
  return hand.card(slot);  // unreachable: four other cards cannot cover 52
}

// Replaces each movable card that repeats another card by the lowest natural card not on the table.
void mend_duplicates(HandSlots& hand, bool only_free) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (only_free && hand.is_held(i)) continue;
    if (on_table_elsewhere(hand, i, hand.card(i))) hand.set_card(i, lowest_card_not_on_table(hand, i));
  }
}

bool is_free(const HandSlots& hand, int slot, bool all) { return all || !hand.is_held(slot); }

bool shuffle_places(HandSlots& hand, bool all, bool with_jokers, const RandomFn& random) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (is_free(hand, i, all)) hand.GLB_ARRAY_RANK[i] = randomRange(1, 13, random);
  }
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (is_free(hand, i, all)) hand.GLB_ARRAY_SUIT[i] = randomRange(0, 3, random);
  }
  if (with_jokers) {
    for (int i = 0; i < HAND_SIZE; ++i) {
      if (is_free(hand, i, all) && randomRange(1, JOKER_CHANCE, random) == 1) hand.GLB_ARRAY_RANK[i] = JOKER_RANK;
    }
  }
  return CHECK_IF_CLONE_CARD(hand);
}

}  // namespace

int32_t randomRange(int32_t min, int32_t max, const RandomFn& random) {
  if (max <= min) return min;
  const double u = random ? random() : 0.0;
  const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
  // NaN and values below 0 give min; 1 and above give max.
  if (!(u >= 0)) return min;
  const double scaled = u * span;
  if (!(scaled < span)) return max;
  // In [0, span): the floor is the truncation, and min plus it lies in [min, max].
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

bool CHECK_IF_CLONE_CARD(const HandSlots& hand) {
  for (int a = 0; a < HAND_SIZE; ++a) {
    for (int b = a + 1; b < HAND_SIZE; ++b) {
      if (same_card(hand, a, b)) return true;
    }
  }
  return false;
}

bool SHUFFLING_CARD_ROUND_ONE(HandSlots& hand, bool with_jokers, const RandomFn& random) {
  return shuffle_places(hand, true, with_jokers, random);
}

bool SHUFFLING_CARD_ROUND_TWO(HandSlots& hand, bool with_jokers, const RandomFn& random) {
  return shuffle_places(hand, false, with_jokers, random);
}

bool deal_calls_judge(TableMode mode, int32_t super_lucky_coeff, const RandomFn& random) {
  switch (mode) {
    case TableMode::lucky_clover:
      return true;
    case TableMode::tournament:
      return randomRange(1, 2, random) == 1;
    case TableMode::normal:
      return randomRange(1, super_lucky_coeff, random) == 1;
  }
  return false;
}

int32_t generate_deal(HandSlots& hand, bool with_jokers, TableMode mode, int32_t super_lucky_coeff,
                      const RandomFn& random, const std::function<void(const HandSlots&)>& judge_at_deal) {
  int32_t generations = 0;
  bool duplicate = true;
  while (duplicate && generations < MAX_GENERATIONS) {
    duplicate = SHUFFLING_CARD_ROUND_ONE(hand, with_jokers, random);
    ++generations;
    if (deal_calls_judge(mode, super_lucky_coeff, random) && judge_at_deal) judge_at_deal(hand);
  }
  if (duplicate) mend_duplicates(hand, false);
  hand.GLB_ARRAY_HOLDED_CARD = {};
  return generations;
}

int32_t generate_draw(HandSlots& hand, bool with_jokers, const RandomFn& random) {
  bool any_free = false;
  for (int i = 0; i < HAND_SIZE; ++i) any_free = any_free || !hand.is_held(i);
  int32_t generations = 0;
  bool duplicate = true;
  while (duplicate && generations < MAX_GENERATIONS) {
    duplicate = SHUFFLING_CARD_ROUND_TWO(hand, with_jokers, random);
    ++generations;
    if (!any_free) return generations;  // nothing to draw again
  }
  if (duplicate) mend_duplicates(hand, true);
  return generations;
}

}  // namespace engine
