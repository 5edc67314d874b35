#include "engine/wild_evaluation.h"

#include <algorithm>

namespace engine {

namespace {

// Slot 15 takes any rank outside 1..14, so bad input pairs only with itself and fits no straight.
constexpr int32_t ODD_RANK = 15;

int32_t rank_index(int32_t rank) { return (rank >= 1 && rank <= JOKER_RANK) ? rank : ODD_RANK; }

// Five consecutive ranks A-5 up to 10-A (the ace low or high, never both) hold every natural card.
bool fits_straight_window(const std::array<int32_t, ODD_RANK + 1>& counts) {
  for (int32_t low = 1; low <= 10; ++low) {
    bool fits = true;
    for (int32_t r = 1; r <= ODD_RANK && fits; ++r) {
      if (counts[r] == 0) continue;
      const int32_t position = (r == ACE_RANK && low == 10) ? 14 : r;
      fits = r <= KING_RANK && position >= low && position <= low + 4;
    }
    if (fits) return true;
  }
  return false;
}

bool all_royal_ranks(const std::array<int32_t, ODD_RANK + 1>& counts) {
  for (int32_t r = 1; r <= ODD_RANK; ++r) {
    if (counts[r] > 0 && r != ACE_RANK && (r < 10 || r > KING_RANK)) return false;
  }
  return true;
}

}  // namespace

WildShape analyse_wild_hand(const HandSlots& hand, int32_t wild_rank, uint32_t paying_pair_ranks) {
  WildShape shape;
  std::array<int32_t, ODD_RANK + 1> counts{};
  int32_t naturals = 0;
  bool suited = true;
  int32_t first_suit = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    const int32_t rank = hand.GLB_ARRAY_RANK[i];
    if (rank == wild_rank) {
      ++shape.wild_count;
      continue;
    }
    if (naturals == 0) first_suit = hand.GLB_ARRAY_SUIT[i];
    suited = suited && hand.GLB_ARRAY_SUIT[i] == first_suit;
    ++counts[rank_index(rank)];
    ++naturals;
  }
  shape.natural_aces = counts[ACE_RANK];

  int32_t distinct = 0, most = 0, pair_groups = 0;
  bool paying_pair = false, paying_single = false;
  for (int32_t r = 1; r <= ODD_RANK; ++r) {
    if (counts[r] == 0) continue;
    ++distinct;
    most = std::max(most, counts[r]);
    const bool pays = r <= KING_RANK && (paying_pair_ranks & pair_rank_bit(r)) != 0;
    if (counts[r] >= 2) {
      ++pair_groups;
      paying_pair = paying_pair || pays;
    } else {
      paying_single = paying_single || pays;
    }
  }
  const int32_t w = shape.wild_count;
  const bool all_distinct = distinct == naturals;
  const bool straight = all_distinct && fits_straight_window(counts);
  const bool royal_ranks = all_distinct && all_royal_ranks(counts);

  auto mark = [&](WildHand kind, bool value) { shape.possible[static_cast<size_t>(kind)] = value; };
  mark(WildHand::natural_royal, w == 0 && suited && royal_ranks);
  mark(WildHand::four_wilds, w == 4);
  mark(WildHand::five_of_a_kind, w >= 1 && distinct == 1);
  mark(WildHand::wild_royal, w >= 1 && suited && royal_ranks);
  mark(WildHand::straight_flush, suited && straight);
  mark(WildHand::four_of_a_kind, most + w >= 4);
  mark(WildHand::full_house, distinct <= 2 && most <= 3);
  mark(WildHand::flush, suited);
  mark(WildHand::straight, straight);
  mark(WildHand::three_of_a_kind, most + w >= 3);
  mark(WildHand::two_pair, most <= 2 && pair_groups + w >= 2);
  // One pair of a paying rank: the natural pair itself, a wild card beside a paying single,
  // or two wild cards standing for a paying rank.
  bool high_pair = false;
  if (w == 0) high_pair = pair_groups == 1 && most == 2 && paying_pair;
  else if (w == 1) high_pair = (most == 1 && paying_single) || (pair_groups == 1 && most == 2 && paying_pair);
  else high_pair = paying_pair_ranks != 0;
  mark(WildHand::high_pair, high_pair);
  return shape;
}

}  // namespace engine
