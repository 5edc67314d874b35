#pragma once
// The `deal` and `draw` commands of scripted runs: the random values that make the card
// generation give chosen cards. Cards are written as in the engine tests, rank then suit
// ("3h 7c 9d Js 4h", "Xd" a joker): ranks A 2-9 T J Q K and X, suits s h d c for 0 1 2 3.
#include <optional>
#include <string>
#include <vector>

#include "engine/card.h"

namespace script_hands {

// A card from its two letters, or nothing.
std::optional<engine::Card> parse_card(const std::string& text);

// The values of one generation of these cards in place order: the ranks, the suits, then in
// the joker variants the joker draws (a joker's rank draw is an ace, replaced by the joker).
std::vector<double> generation_values(const std::vector<engine::Card>& cards, bool with_jokers);

// A deal of five cards: one generation, then (unless `judged_always`, as the lucky-clover game
// is) a value that keeps the deal from the outcome-shaping judge.
std::vector<double> deal_values(const std::vector<engine::Card>& cards, bool with_jokers, bool judged_always);

}  // namespace script_hands
