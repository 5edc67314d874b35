/*
 * Runs the game's card draw backwards: parse_card turns two letters into a card, generation_values
 * turns cards into the random numbers that lead to them, and deal_values adds the judge's number
 * where one is drawn.
 */
#include "app/script_hands.h"

namespace script_hands {

namespace {

constexpr char RANKS[] = "A23456789TJQKX";
constexpr char SUITS[] = "shdc";
constexpr double JOKER_CHANCE = 28;
constexpr double NO_JUDGE = 0.9;  // 1 in the judge's draw only when its range is 1..1

// The middle of the value range that randomRange(min, max) maps to `value`.
double middle(int value, int min, int max) { return (value - min + 0.5) / (max - min + 1); }

}  // namespace

std::optional<engine::Card> parse_card(const std::string& text) {
  if (text.size() != 2) return std::nullopt;
  const std::string ranks = RANKS, suits = SUITS;
  const size_t rank = ranks.find(text[0]), suit = suits.find(text[1]);
  if (rank == std::string::npos || suit == std::string::npos) return std::nullopt;
  // A position in RANKS counts from 0 and a rank from 1, so "3h" becomes rank 3, suit 1.
  return engine::Card{static_cast<int32_t>(rank + 1), static_cast<int32_t>(suit)};
}

std::vector<double> generation_values(const std::vector<engine::Card>& cards, bool with_jokers) {
  std::vector<double> values;
  // Aiming at the middle of the range keeps rounding from tipping a draw into its neighbour: a 3
  // gets (3 - 1 + 0.5) / 13, about 0.192.
  for (const engine::Card& c : cards)
    values.push_back(middle(c.rank == engine::JOKER_RANK ? engine::ACE_RANK : c.rank, 1, 13));
  for (const engine::Card& c : cards) values.push_back(middle(c.suit, 0, 3));
  if (with_jokers)
    for (const engine::Card& c : cards) values.push_back(c.rank == engine::JOKER_RANK ? 0.5 / JOKER_CHANCE : 0.5);
  return values;
}

std::vector<double> deal_values(const std::vector<engine::Card>& cards, bool with_jokers, bool judged_always) {
  std::vector<double> values = generation_values(cards, with_jokers);
  if (!judged_always) values.push_back(NO_JUDGE);
  return values;
}

}  // namespace script_hands
