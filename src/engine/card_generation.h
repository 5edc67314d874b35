#pragma once
// Cards are drawn without a deck: each card's rank and suit are drawn on their own, the whole set
// is drawn again while two cards on the table coincide, and a discarded card may come back.
#include <cstdint>
#include <functional>

#include "engine/card.h"

namespace engine {

// Returns u in [0, 1).
using RandomFn = std::function<double()>;

// A uniform whole number from min to max inclusive: floor(u * (max - min + 1)) + min.
// A value of u outside [0, 1) is held inside the range.
int32_t randomRange(int32_t min, int32_t max, const RandomFn& random);

// True when two places hold the same suit and rank.
bool CHECK_IF_CLONE_CARD(const HandSlots& hand);

// Draws five ranks (place 0 first), then five suits, then in the joker variants a 1-in-28 joker
// draw per place. Holds are left alone. Returns the duplicate test.
bool SHUFFLING_CARD_ROUND_ONE(HandSlots& hand, bool with_jokers, const RandomFn& random);
// The same for the free places only, in place order; held places keep their cards.
// Returns the duplicate test over all five cards.
bool SHUFFLING_CARD_ROUND_TWO(HandSlots& hand, bool with_jokers, const RandomFn& random);

enum class TableMode : uint8_t { normal, lucky_clover, tournament };

// Whether a generated deal is shown to the outcome-shaping judge: always in the lucky-clover
// game (no draw made), else 1 in `super_lucky_coeff`, in the tournament 1 in 2.
bool deal_calls_judge(TableMode mode, int32_t super_lucky_coeff, const RandomFn& random);

// The deal: generates five cards, asks `judge_at_deal` (may be empty) after each generation
// when deal_calls_judge says so, repeats while two cards coincide, then clears the holds.
// Returns the number of generations.
int32_t generate_deal(HandSlots& hand, bool with_jokers, TableMode mode, int32_t super_lucky_coeff,
                      const RandomFn& random, const std::function<void(const HandSlots&)>& judge_at_deal = {});

// The draw of the free places, repeated while two of the five cards coincide. Outcome shaping
// wraps this in its own retry loop. Returns the number of generations (1 when all are held).
int32_t generate_draw(HandSlots& hand, bool with_jokers, const RandomFn& random);

// A source that never stops repeating a card is cut off after this many generations, and the
// repeated free cards are replaced by the lowest cards not on the table.
constexpr int32_t MAX_GENERATIONS = 1000;

}  // namespace engine
