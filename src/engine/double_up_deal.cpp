#include "engine/double_up_deal.h"

namespace engine {

namespace {

bool helpful(int32_t kind) { return kind == 1 || kind == 2; }

// Some pick card ties or beats the dealer's card (no aces in such a deal).
bool some_pick_at_least_dealer(const HandSlots& hand) {
  for (int i = 1; i < HAND_SIZE; ++i) {
    if (hand.GLB_ARRAY_RANK[i] >= hand.GLB_ARRAY_RANK[0]) return true;
  }
  return false;
}

// The last resort for a source that never gives a valid deal: the dealer's card is kept and the
// pick cards become the next distinct cards from the dealer's rank up, so every kind holds.
void mend_deal(HandSlots& hand) {
  int32_t dealer = hand.GLB_ARRAY_RANK[0];
  if (dealer < 2 || dealer > KING_RANK) dealer = 2;
  int32_t dealer_suit = hand.GLB_ARRAY_SUIT[0];
  if (dealer_suit < 0 || dealer_suit > 3) dealer_suit = 0;
  hand.set_card(0, {dealer, dealer_suit});
  int placed = 1;
  for (int32_t rank = dealer; placed < HAND_SIZE; rank = rank < KING_RANK ? rank + 1 : 2) {
    for (int32_t suit = 0; suit < 4 && placed < HAND_SIZE; ++suit) {
      if (rank != dealer || suit != dealer_suit) hand.set_card(placed++, {rank, suit});
    }
  }
}

}  // namespace

int32_t double_up_deal_kind(const DoubleUpTable& table, const RandomFn& random) {
  if (table.lucky_clover) return table.level < 4 ? randomRange(1, 3, random) : randomRange(1, table.level + 1, random);
  if (table.cash > DOUBLE_UP_LOW_CASH) {
    const bool first_double = table.level < 2 && table.fair_loose_max > 1;
    return first_double ? randomRange(1, 3, random) : randomRange(1, 8, random);
  }
  return randomRange(1, 3, random);
}

bool double_up_deal_valid(const HandSlots& hand, int32_t kind) {
  if (CHECK_IF_CLONE_CARD(hand)) return false;
  return !helpful(kind) || some_pick_at_least_dealer(hand);
}

HandSlots generate_double_up_deal(int32_t kind, bool lucky_clover, int32_t level, const RandomFn& random) {
  const int32_t low = helpful(kind) ? 2 : ACE_RANK;
  const bool low_dealer = lucky_clover && level <= 4;
  HandSlots hand;
  for (int32_t generation = 0; generation < MAX_GENERATIONS; ++generation) {
    for (int i = 0; i < HAND_SIZE; ++i) {
      hand.GLB_ARRAY_RANK[i] = i == 0 && low_dealer ? randomRange(2, 9, random) : randomRange(low, KING_RANK, random);
    }
    for (int i = 0; i < HAND_SIZE; ++i) hand.GLB_ARRAY_SUIT[i] = randomRange(0, 3, random);
    if (double_up_deal_valid(hand, kind)) return hand;
  }
  mend_deal(hand);
  return hand;
}

int32_t double_up_rank_value(int32_t rank) { return rank == ACE_RANK ? 14 : rank; }

PickOutcome double_up_pick_outcome(int32_t picked_rank, int32_t dealer_rank) {
  const int32_t picked = double_up_rank_value(picked_rank);
  const int32_t dealer = double_up_rank_value(dealer_rank);
  if (picked == dealer) return PickOutcome::tie;
  return picked > dealer ? PickOutcome::win : PickOutcome::lose;
}

}  // namespace engine
