#pragma once
// The double-up's biased deal and its higher-card pick. Place 0 holds the dealer's face-up card,
// places 1 to 4 the cards to pick from; an ace counts above a king.
#include <cstdint>

#include "engine/card.h"
#include "engine/card_generation.h"

namespace engine {

// Cash (hundredths) at or below which every deal is of a kind from 1 to 3.
constexpr double DOUBLE_UP_LOW_CASH = 2500;

struct DoubleUpTable {
  bool lucky_clover = false;
  double cash = 0;             // GLB_CASH_AMOUNT
  int32_t level = 1;           // GLB_X_DOUBLE
  int32_t fair_loose_max = 4;  // GLB_FAIR_LOOSE_MAX
};

// The deal kind k, one randomRange_inclusive draw. Kinds 1 and 2 are the helpful deals.
int32_t double_up_deal_kind(const DoubleUpTable& table, const RandomFn& random);

// A deal of kind k: five ranks (place 0 first), then five suits, drawn again while two cards
// coincide and, for kinds 1 and 2, while no card of places 1 to 4 ranks at least the dealer's.
// Kinds 1 and 2 bring no ace; in the lucky-clover game up to level 4 the dealer's card is 2 to 9.
// Holds are all 0. A source that never yields a valid deal is cut off and a fixed valid deal
// is made from the last cards.
HandSlots generate_double_up_deal(int32_t kind, bool lucky_clover, int32_t level, const RandomFn& random);

// Whether the five cards satisfy the deal's conditions for kind k.
bool double_up_deal_valid(const HandSlots& hand, int32_t kind);

// The rank as the double-up compares it: an ace counts 14.
int32_t double_up_rank_value(int32_t rank);

enum class PickOutcome { lose, win, tie };
PickOutcome double_up_pick_outcome(int32_t picked_rank, int32_t dealer_rank);

}  // namespace engine
