/*
 * Builds hands and the texts that identify cards.
 */
#include "engine/card.h"

namespace engine {

HandSlots make_hand(const std::array<Card, HAND_SIZE>& cards) {
  HandSlots hand;
  // The holds keep their zero start value.
  for (int i = 0; i < HAND_SIZE; ++i) hand.set_card(i, cards[i]);
  return hand;
}

std::string suit_text(int32_t suit) { return std::to_string(suit); }

std::string rank_text(int32_t rank) {
  std::string digits = std::to_string(rank);
  return (rank >= 0 && rank < 10) ? "0" + digits : digits;
}

// The padded rank keeps valid cards at three characters: suit 2, rank 5 gives "205".
std::string card_text(Card card) { return suit_text(card.suit) + rank_text(card.rank); }

}  // namespace engine
