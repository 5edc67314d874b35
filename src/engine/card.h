#pragma once
// A playing card and the five card places of the table.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

constexpr int32_t ACE_RANK = 1;
constexpr int32_t KING_RANK = 13;
constexpr int32_t JOKER_RANK = 14;
constexpr int HAND_SIZE = 5;

// Rank 1 ace, 2 to 10, 11 jack, 12 queen, 13 king, 14 joker; suit 0 to 3.
// A joker keeps the suit drawn for its place.
struct Card {
  int32_t rank = 0;
  int32_t suit = 0;
  friend bool operator==(const Card&, const Card&) = default;
};

// The hand as three parallel arrays, place 0 to 4 from left to right.
// GLB_ARRAY_HOLDED_CARD: 0 free, 1 held; the draw replaces only the free places.
struct HandSlots {
  std::array<int32_t, HAND_SIZE> GLB_ARRAY_RANK{};
  std::array<int32_t, HAND_SIZE> GLB_ARRAY_SUIT{};
  std::array<int32_t, HAND_SIZE> GLB_ARRAY_HOLDED_CARD{};

  Card card(int slot) const { return {GLB_ARRAY_RANK[slot], GLB_ARRAY_SUIT[slot]}; }
  void set_card(int slot, Card c) {
    GLB_ARRAY_RANK[slot] = c.rank;
    GLB_ARRAY_SUIT[slot] = c.suit;
  }
  bool is_held(int slot) const { return GLB_ARRAY_HOLDED_CARD[slot] == 1; }
};

// Builds a hand from five cards, nothing held.
HandSlots make_hand(const std::array<Card, HAND_SIZE>& cards);

// The suit as the table names it: one digit "0" to "3".
std::string suit_text(int32_t suit);
// The rank as two digits: "01" to "09", then "10" to "14" (14 the joker).
std::string rank_text(int32_t rank);
// Suit text followed by rank text ("012" for suit 0, rank 12): the card's identity on the table.
std::string card_text(Card card);

}  // namespace engine
