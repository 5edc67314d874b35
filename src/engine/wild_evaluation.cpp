#include "engine/wild_evaluation.h"

namespace engine {

namespace {

// Slot 15 takes any rank outside 1..14, so bad input pairs only with itself and fits no straight.
constexpr int32_t ODD_RANK = 15;

int32_t rank_index(int32_t rank) { return (rank >= 1 && rank <= JOKER_RANK) ? rank : ODD_RANK; }

constexpr uint32_t bit(int32_t rank) { return 1u << rank; }
constexpr uint32_t ROYAL_RANKS = bit(1) | bit(10) | bit(11) | bit(12) | bit(13);

// Five consecutive ranks, A-5 up to 9-K, or 10-J-Q-K-A (the ace low or high, never both), hold
// every natural rank. `ranks` has bit r set for each natural rank r.
bool fits_straight_window(uint32_t ranks) {
  if ((ranks & ~ROYAL_RANKS) == 0) return true;
  for (int32_t low = 1; low <= 9; ++low) {
    if ((ranks & ~(0x1Fu << low)) == 0) return true;
  }
  return false;
}

}  // namespace

WildShape analyse_wild_hand(const HandSlots& hand, int32_t wild_rank, uint32_t paying_pair_ranks) {
  WildShape shape;
  int32_t counts[ODD_RANK + 1] = {};
  int32_t naturals = 0;
  bool suited = true;
  int32_t first_suit = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    const int32_t rank = hand.GLB_ARRAY_RANK[i];
    if (rank == wild_rank) {
      ++shape.wild_count;
      continue;
    }
    const int32_t suit = hand.GLB_ARRAY_SUIT[i];
    if (naturals == 0) first_suit = suit;
    suited = suited && suit == first_suit;
    ++counts[rank_index(rank)];
    ++naturals;
  }
  shape.natural_aces = counts[ACE_RANK];

  int32_t distinct = 0, most = 0, pair_groups = 0;
  uint32_t rank_bits = 0;
  bool paying_pair = false, paying_single = false;
  for (int32_t r = 1; r <= ODD_RANK; ++r) {
    const int32_t n = counts[r];
    if (n == 0) continue;
    ++distinct;
    rank_bits |= bit(r);
    most = n > most ? n : most;
    const bool pays = r <= KING_RANK && (paying_pair_ranks & pair_rank_bit(r)) != 0;
    if (n >= 2) {
      ++pair_groups;
      paying_pair = paying_pair || pays;
    } else {
      paying_single = paying_single || pays;
    }
  }
  const int32_t w = shape.wild_count;
  const bool all_distinct = distinct == naturals;
  const bool straight = all_distinct && fits_straight_window(rank_bits);
  const bool royal_ranks = all_distinct && (rank_bits & ~ROYAL_RANKS) == 0;

  auto& possible = shape.possible;
  auto mark = [&possible](WildHand kind, bool value) { possible[static_cast<size_t>(kind)] = value; };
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
  if (w == 0)
    high_pair = pair_groups == 1 && most == 2 && paying_pair;
  else if (w == 1)
    high_pair = (most == 1 && paying_single) || (pair_groups == 1 && most == 2 && paying_pair);
  else
    high_pair = paying_pair_ranks != 0;
  mark(WildHand::high_pair, high_pair);
  return shape;
}

}  // namespace engine
