#pragma once
// Cards are drawn without a deck: each card's rank and suit are drawn on their own, the whole set
// is drawn again while two cards on the table coincide, and a discarded card may come back.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/card.h"

namespace engine {

// Returns u in [0, 1).
using RandomFn = std::function<double()>;

// The functions below that draw take any callable returning u in [0, 1): a RandomFn, or the
// game's own source directly, which spares an indirect call on each of the twenty to thirty
// draws of a hand. An empty RandomFn draws 0.

// A uniform whole number from min to max inclusive: floor(u * (max - min + 1)) + min.
// A value of u outside [0, 1) is held inside the range.
constexpr int32_t range_from_unit(double u, int32_t min, int32_t max) {
  if (max <= min) return min;
  const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
  // NaN and values below 0 give min; 1 and above give max.
  if (!(u >= 0)) return min;
  const double scaled = u * span;
  if (!(scaled < span)) return max;
  // In [0, span): the floor is the truncation, and min plus it lies in [min, max].
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

namespace detail {
inline double draw_unit(const RandomFn& random) { return random ? random() : 0.0; }
template <class Random>
requires(!std::is_same_v<std::remove_cvref_t<Random>, RandomFn>) double draw_unit(Random& random) { return random(); }
}  // namespace detail

// Draws nothing when max <= min.
template <class Random>
int32_t randomRange(int32_t min, int32_t max, Random&& random) {
  if (max <= min) return min;
  return range_from_unit(detail::draw_unit(random), min, max);
}

// True when two places hold the same suit and rank.
bool CHECK_IF_CLONE_CARD(const HandSlots& hand);

// Draws five ranks (place 0 first), then five suits, then in the joker variants a 1-in-28 joker
// draw per place. Holds are left alone. Returns the duplicate test.
template <class Random>
bool SHUFFLING_CARD_ROUND_ONE(HandSlots& hand, bool with_jokers, Random&& random);
// The same for the free places only, in place order; held places keep their cards.
// Returns the duplicate test over all five cards.
template <class Random>
bool SHUFFLING_CARD_ROUND_TWO(HandSlots& hand, bool with_jokers, Random&& random);

enum class TableMode : uint8_t { normal, lucky_clover, tournament };

// Whether a generated deal is shown to the outcome-shaping judge: always in the lucky-clover
// game (no draw made), else 1 in `super_lucky_coeff`, in the tournament 1 in 2.
template <class Random>
bool deal_calls_judge(TableMode mode, int32_t super_lucky_coeff, Random&& random);

// The deal: generates five cards, asks `judge_at_deal` (may be empty) after each generation
// when deal_calls_judge says so, repeats while two cards coincide, then clears the holds.
// Returns the number of generations.
template <class Random>
int32_t generate_deal(HandSlots& hand, bool with_jokers, TableMode mode, int32_t super_lucky_coeff, Random&& random,
                      const std::function<void(const HandSlots&)>& judge_at_deal = {});

// The draw of the free places, repeated while two of the five cards coincide. Outcome shaping
// wraps this in its own retry loop. Returns the number of generations (1 when all are held).
template <class Random>
int32_t generate_draw(HandSlots& hand, bool with_jokers, Random&& random);

// A source that never stops repeating a card is cut off after this many generations, and the
// repeated free cards are replaced by the lowest cards not on the table.
constexpr int32_t MAX_GENERATIONS = 1000;

namespace detail {

constexpr int32_t JOKER_CHANCE = 28;

// Replaces each movable card that repeats another card by the lowest natural card not on the table.
void mend_duplicates(HandSlots& hand, bool only_free);

// Draws the free places (all of them when `all`): ranks first, then suits, then jokers.
template <class Random>
bool shuffle_places(HandSlots& hand, bool all, bool with_jokers, Random& random) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (all || !hand.is_held(i)) hand.GLB_ARRAY_RANK[i] = randomRange(1, 13, random);
  }
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (all || !hand.is_held(i)) hand.GLB_ARRAY_SUIT[i] = randomRange(0, 3, random);
  }
  if (with_jokers) {
    for (int i = 0; i < HAND_SIZE; ++i) {
      if ((all || !hand.is_held(i)) && randomRange(1, JOKER_CHANCE, random) == 1) hand.GLB_ARRAY_RANK[i] = JOKER_RANK;
    }
  }
  return CHECK_IF_CLONE_CARD(hand);
}

}  // namespace detail

template <class Random>
bool SHUFFLING_CARD_ROUND_ONE(HandSlots& hand, bool with_jokers, Random&& random) {
  return detail::shuffle_places(hand, true, with_jokers, random);
}

template <class Random>
bool SHUFFLING_CARD_ROUND_TWO(HandSlots& hand, bool with_jokers, Random&& random) {
  return detail::shuffle_places(hand, false, with_jokers, random);
}

template <class Random>
bool deal_calls_judge(TableMode mode, int32_t super_lucky_coeff, Random&& random) {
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

template <class Random>
int32_t generate_deal(HandSlots& hand, bool with_jokers, TableMode mode, int32_t super_lucky_coeff, Random&& random,
                      const std::function<void(const HandSlots&)>& judge_at_deal) {
  int32_t generations = 0;
  bool duplicate = true;
  while (duplicate && generations < MAX_GENERATIONS) {
    duplicate = SHUFFLING_CARD_ROUND_ONE(hand, with_jokers, random);
    ++generations;
    if (deal_calls_judge(mode, super_lucky_coeff, random) && judge_at_deal) judge_at_deal(hand);
  }
  if (duplicate) detail::mend_duplicates(hand, false);
  hand.GLB_ARRAY_HOLDED_CARD = {};
  return generations;
}

template <class Random>
int32_t generate_draw(HandSlots& hand, bool with_jokers, Random&& random) {
  bool any_free = false;
  for (int i = 0; i < HAND_SIZE; ++i) any_free = any_free || !hand.is_held(i);
  int32_t generations = 0;
  bool duplicate = true;
  while (duplicate && generations < MAX_GENERATIONS) {
    duplicate = SHUFFLING_CARD_ROUND_TWO(hand, with_jokers, random);
    ++generations;
    if (!any_free) return generations;  // nothing to draw again
  }
  if (duplicate) detail::mend_duplicates(hand, true);
  return generations;
}

}  // namespace engine
