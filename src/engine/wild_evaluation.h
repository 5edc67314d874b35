#pragma once
// What a hand with wild cards can be made into: each wild card may stand for any card, so the
// hand is worth the best-paying hand that some choice of stand-ins completes.
#include <array>
#include <cstdint>

#include "engine/card.h"

namespace engine {

enum class WildHand : uint8_t {
  natural_royal,  // five natural cards, 10-J-Q-K-A of one suit
  four_wilds,     // four wild cards and any fifth card
  five_of_a_kind,
  wild_royal,
  straight_flush,
  four_of_a_kind,
  full_house,
  flush,
  straight,
  three_of_a_kind,
  two_pair,
  high_pair,  // one pair whose rank is in the paying set
};
constexpr int WILD_HAND_COUNT = 12;

struct WildShape {
  int32_t wild_count = 0;
  int32_t natural_aces = 0;  // aces among the cards that are not wild
  std::array<bool, WILD_HAND_COUNT> possible{};
  bool can_make(WildHand hand) const { return possible[static_cast<size_t>(hand)]; }
};

// Marks every kind that some choice of stand-ins makes of the hand. A kind is also marked when
// the cards only reach it through a better kind (a suited straight marks the flush too), so the
// best-paying marked kind is always one the cards really make. Bit r of `paying_pair_ranks`:
// a pair of rank r (1 ace to 13 king) is a high pair.
WildShape analyse_wild_hand(const HandSlots& hand, int32_t wild_rank, uint32_t paying_pair_ranks);

constexpr uint32_t pair_rank_bit(int32_t rank) { return 1u << rank; }

}  // namespace engine
