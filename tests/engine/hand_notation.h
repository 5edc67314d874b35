#pragma once
// Hands written as text for tests: "As Kh Td 9c 2s"; ranks A 2-9 T J Q K and X (joker),
// suits s h d c for 0 1 2 3.
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/card.h"

namespace engine::test_support {

inline Card parse_card(const std::string& text) {
  if (text.size() != 2) throw std::invalid_argument("card: " + text);
  const std::string ranks = "A23456789TJQKX";
  const std::string suits = "shdc";
  const auto rank = ranks.find(text[0]);
  const auto suit = suits.find(text[1]);
  if (rank == std::string::npos || suit == std::string::npos) throw std::invalid_argument("card: " + text);
  return {static_cast<int32_t>(rank + 1), static_cast<int32_t>(suit)};
}

inline HandSlots parse_hand(const std::string& text) {
  std::istringstream in(text);
  std::array<Card, HAND_SIZE> cards{};
  std::string word;
  int count = 0;
  while (in >> word) {
    if (count == HAND_SIZE) throw std::invalid_argument("hand: " + text);
    cards[count++] = parse_card(word);
  }
  if (count != HAND_SIZE) throw std::invalid_argument("hand: " + text);
  return make_hand(cards);
}

}  // namespace engine::test_support
