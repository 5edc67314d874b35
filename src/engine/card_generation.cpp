/*
 * Detects repeated cards and replaces them once the redraws have run out, so that dealing ends
 * even with a source that keeps repeating.
 */
#include "engine/card_generation.h"

namespace engine {

namespace {

// Suits count for jokers too: two jokers of different suits are no clones.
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

}  // namespace

// Each replacement is written before the next place is tested, so later places see it. Five aces
// of suit 0 become 2, 3, 4, 5 and ace, the last no longer being a repeat.
void detail::mend_duplicates(HandSlots& hand, bool only_free) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (only_free && hand.is_held(i)) continue;
    if (on_table_elsewhere(hand, i, hand.card(i))) hand.set_card(i, lowest_card_not_on_table(hand, i));
  }
}

bool CHECK_IF_CLONE_CARD(const HandSlots& hand) {
  for (int a = 0; a < HAND_SIZE; ++a) {
    for (int b = a + 1; b < HAND_SIZE; ++b) {
      if (same_card(hand, a, b)) return true;
    }
  }
  return false;
}

}  // namespace engine
