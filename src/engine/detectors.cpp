/*
 * Finds the poker shapes in a five-card hand: groups of equal rank, flushes, straights and near
 * misses, including forms in which one rank stands in for others. run_detectors ties the
 * evaluation together: it sorts the ranks once for the group tests and passes the unsorted hand to
 * the suit and straight tests. Results feed forward inside it, as the joker or wild count steers
 * the substituted straight, and the triple and pair groups decide the full house. No state is kept
 * between calls.
 */
#include "engine/detectors.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int32_t MAX_RANK = 14;

bool rank_in_range(int32_t rank) { return rank >= 0 && rank <= MAX_RANK; }

using SortedRanks = std::array<int32_t, HAND_SIZE>;

// Insertion sort: five values, called for every evaluated hand.
SortedRanks sorted_ranks(const HandSlots& hand) {
  // Sorts a copy, so the hand keeps the place order that check_kings_aces_or_better_jokered
  // depends on.
  SortedRanks ranks = hand.GLB_ARRAY_RANK;
  for (int i = 1; i < HAND_SIZE; ++i) {
    const int32_t value = ranks[i];
    int j = i - 1;
    for (; j >= 0 && ranks[j] > value; --j) ranks[j + 1] = ranks[j];
    ranks[j + 1] = value;
  }
  return ranks;
}

FourOfAKind four_of_a_kind(const SortedRanks& s) {
  FourOfAKind result;
  // Four equal ranks fill sorted places 0 to 3 or 1 to 4, so s[1] belongs to the group either way.
  if ((s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) || (s[1] == s[2] && s[2] == s[3] && s[3] == s[4])) {
    result.found = true;
    result.rank = s[1];
  }
  // 3-3-3-3-9 gives kicker 9. Without a four of a kind result.rank is still 0, so the kicker
  // becomes the lowest nonzero rank.
  for (int32_t rank : s) {
    if (rank != result.rank) {
      result.kicker = rank;
      break;
    }
  }
  return result;
}

// Four equal ranks match too, so a found triple does not rule out a four of a kind.
ThreeOfAKind three_of_a_kind(const SortedRanks& s) {
  for (int i = 0; i + 2 < HAND_SIZE; ++i) {
    if (s[i] == s[i + 1] && s[i + 1] == s[i + 2]) return {1, s[i]};
  }
  return {};
}

PairGroups pair_groups(const SortedRanks& s) {
  PairGroups groups;
  for (int i = 0; i + 1 < HAND_SIZE; ++i) {
    // A group counts once, at its last equal neighbours: 5-5-5-9-9 ends groups at i = 1 and i = 3,
    // giving ranks 5 and 9.
    const bool group_ends = s[i] == s[i + 1] && (i + 2 >= HAND_SIZE || s[i + 2] != s[i]);
    if (group_ends) {
      // Five cards hold at most two groups.
      if (groups.count < 2) groups.ranks[groups.count] = s[i];
      ++groups.count;
    }
  }
  return groups;
}

// Cards per rank 0 to 14; ranks outside that range are not counted.
std::array<int32_t, MAX_RANK + 1> rank_counts(const HandSlots& hand) {
  std::array<int32_t, MAX_RANK + 1> counts{};
  for (int32_t rank : hand.GLB_ARRAY_RANK) {
    if (rank_in_range(rank)) ++counts[rank];
  }
  return counts;
}

// Shared by the wild-card and joker straights.
StraightResult straight_with_wild(const HandSlots& hand, int32_t wild_count, int32_t wild_rank) {
  if (!rank_in_range(wild_rank)) return {};
  const auto base = rank_counts(hand);
  const bool holds_ace = base[ACE_RANK] > 0;
  for (int32_t top = 13; top >= 4; --top) {
    // Each window starts from fresh counts, so gaps filled for a higher one do not leak into the
    // next.
    auto counts = base;
    int32_t available = wild_count;
    int32_t used = 0;
    const int32_t low = top == 13 ? 10 : top - 4;
    // Going down spends a wild 2 on higher gaps before its own rank is reached: with deuces wild,
    // 2-3-4-5-7 fills the 6 and passes as 3 to 7.
    for (int32_t r = top; r >= low; --r) {
      if (counts[r] == 0 && available > 0) {
        counts[r] = 1;
        --counts[wild_rank];
        --available;
        ++used;
      }
    }
    auto all_single = [&](int32_t from, int32_t to) {
      for (int32_t r = from; r <= to; ++r) {
        if (counts[r] != 1) return false;
      }
      return true;
    };
    // 10-J-Q-K-joker has no gap, so the joker is still counted and serves as the ace;
    // 10-J-Q-A-joker spends it on the king and relies on holds_ace.
    if (top == 13 && all_single(10, 13) && (holds_ace || counts[wild_rank] == 1)) return {true, true};
    if (all_single(top - 4, top) && used > 0) return {true, false};
  }
  return {};
}

// length may be at most 5: top starts at 4, and a longer run would index below 0.
bool consecutive_present(const HandSlots& hand, int32_t length) {
  std::array<bool, MAX_RANK + 1> present{};
  for (int32_t rank : hand.GLB_ARRAY_RANK) {
    if (rank_in_range(rank)) present[rank] = true;
  }
  for (int32_t top = 4; top <= MAX_RANK; ++top) {
    bool run = true;
    for (int32_t r = top; r > top - length; --r) run = run && present[r];
    if (run) return true;
  }
  return false;
}

}  // namespace

FourOfAKind Check_if_Carre(const HandSlots& hand) { return four_of_a_kind(sorted_ranks(hand)); }

bool Check_if_Flush(const HandSlots& hand) {
  const auto& suits = hand.GLB_ARRAY_SUIT;
  return std::all_of(suits.begin(), suits.end(), [&](int32_t suit) { return suit == suits[0]; });
}

StraightResult Check_if_Straight(const HandSlots& hand) {
  // Bit r set: rank r is present.
  uint32_t present = 0;
  for (int32_t rank : hand.GLB_ARRAY_RANK) {
    if (rank_in_range(rank)) present |= 1u << rank;
  }
  constexpr uint32_t FIVE_IN_A_ROW = 0x1F;
  constexpr uint32_t TEN_TO_KING = 0xFu << 10;
  for (int32_t top = MAX_RANK; top >= 4; --top) {
    if ((present & (1u << top)) == 0) continue;
    // Repeated ranks share a bit, so five set bits mean five different ranks; A-2-3-4-5 matches at
    // top 5.
    if (((present >> (top - 4)) & FIVE_IN_A_ROW) == FIVE_IN_A_ROW) return {true, false};
    if (top == 13 && (present & TEN_TO_KING) == TEN_TO_KING && (present & (1u << ACE_RANK)) != 0) return {true, true};
  }
  return {};
}

ThreeOfAKind Check_if_Brelan(const HandSlots& hand) { return three_of_a_kind(sorted_ranks(hand)); }

PairGroups Check_for_Pairs(const HandSlots& hand) { return pair_groups(sorted_ranks(hand)); }

// Beside a triple, a second group must be a pair; a four of a kind forms one group and fails.
bool Check_Full_house(const ThreeOfAKind& brelan, const PairGroups& pairs) {
  return brelan.found == 1 && pairs.count == 2;
}

RankQuantity Check_rank_wild_quantity(const HandSlots& hand, int32_t rank) {
  const auto count = static_cast<int32_t>(std::count(hand.GLB_ARRAY_RANK.begin(), hand.GLB_ARRAY_RANK.end(), rank));
  return {count > 0 ? 1 : 0, count};
}

RankQuantity Check_rank_joker_quantity(const HandSlots& hand) { return Check_rank_wild_quantity(hand, JOKER_RANK); }

// A hand without wild cards passes when it is a plain flush; one made only of wild cards fails.
bool Check_if_WildFlush(const HandSlots& hand, int32_t wild_rank) {
  bool seen = false;
  int32_t suit = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    if (hand.GLB_ARRAY_RANK[i] == wild_rank) continue;
    if (!seen) {
      seen = true;
      suit = hand.GLB_ARRAY_SUIT[i];
    } else if (hand.GLB_ARRAY_SUIT[i] != suit) {
      return false;
    }
  }
  return seen;
}

bool Check_if_Flush_joker(const HandSlots& hand) { return Check_if_WildFlush(hand, JOKER_RANK); }

StraightResult Check_if_Straight_deuces_wilded(const HandSlots& hand, int32_t wild_count, int32_t wild_rank) {
  return straight_with_wild(hand, wild_count, wild_rank);
}

StraightResult Check_if_Straight_jokered(const HandSlots& hand, int32_t joker_count) {
  return straight_with_wild(hand, joker_count, JOKER_RANK);
}

KingOrAceWithJoker check_kings_aces_or_better_jokered(const HandSlots& hand, int32_t joker_count) {
  if (joker_count != 1) return {};
  for (int32_t rank : hand.GLB_ARRAY_RANK) {
    if (rank == KING_RANK || rank == ACE_RANK) return {1, rank};
  }
  return {};
}

bool Check_if_Almost_Flush_Clover(const HandSlots& hand) {
  const auto& suits = hand.GLB_ARRAY_SUIT;
  return std::any_of(suits.begin(), suits.end(),
                     [&](int32_t suit) { return std::count(suits.begin(), suits.end(), suit) >= 3; });
}

bool Check_if_almost_win_Straight_3(const HandSlots& hand) { return consecutive_present(hand, 3); }

bool Check_if_almost_win_Straight_4(const HandSlots& hand) { return consecutive_present(hand, 4); }

DetectorResults run_detectors(const HandSlots& hand, VariantId variant) {
  DetectorResults d;
  const SortedRanks sorted = sorted_ranks(hand);
  d.four_of_a_kind = four_of_a_kind(sorted);
  d.flush = Check_if_Flush(hand);
  if (deals_jokers(variant)) {
    d.jokers = Check_rank_joker_quantity(hand);
    d.joker_flush = Check_if_Flush_joker(hand);
    d.king_or_ace_with_joker = check_kings_aces_or_better_jokered(hand, d.jokers.count);
    if (d.jokers.count > 0) d.joker_straight = Check_if_Straight_jokered(hand, d.jokers.count);
  } else if (const int32_t wild = wild_rank(variant); wild != 0) {
    d.wild_flush = Check_if_WildFlush(hand, wild);
    d.wild = Check_rank_wild_quantity(hand, wild);
    if (variant == VariantId::SUPER_BONUS_DEUCES) d.aces = Check_rank_wild_quantity(hand, ACE_RANK);
    // Without this guard a natural 10-J-Q-K-A would be reported as a wild straight, since the
    // ace-high test does not require a substitution.
    if (d.wild.count > 0) d.wild_straight = Check_if_Straight_deuces_wilded(hand, d.wild.count, wild);
  }
  d.straight = Check_if_Straight(hand);
  d.three_of_a_kind = three_of_a_kind(sorted);
  d.pairs = pair_groups(sorted);
  d.full_house = Check_Full_house(d.three_of_a_kind, d.pairs);
  return d;
}

}  // namespace engine
