#pragma once
// Reference evaluation for wild-card variants, independent of the engine's reasoning: every wild
// card is tried as every one of the 52 cards and the best-paying pay-table row is kept.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/card.h"
#include "engine/pay_tables.h"
#include "engine/variants.h"

namespace engine::test_support {

enum class Category { high, pair, two_pair, trips, straight, flush, full_house, four, straight_flush, royal, five };

struct Classified {
  Category category = Category::high;
  int32_t pair_rank = 0;
};

// Plain poker ranking of five concrete cards (ranks 1..13); repeated cards are allowed.
// Plain arrays: this runs some ten million times per variant, also in unoptimised builds.
inline Classified classify(const int32_t (&ranks)[5], const int32_t (&suits)[5]) {
  int32_t counts[14] = {};
  int32_t low = 14, high = 0;
  bool flush = true;
  for (int i = 0; i < 5; ++i) {
    ++counts[ranks[i]];
    low = ranks[i] < low ? ranks[i] : low;
    high = ranks[i] > high ? ranks[i] : high;
    flush = flush && suits[i] == suits[0];
  }
  // The two largest groups of equal rank, and how many ranks are present.
  int32_t first = 0, second = 0, present = 0, pair_rank = 0;
  for (int32_t r = 1; r <= 13; ++r) {
    const int32_t n = counts[r];
    if (n == 0) continue;
    ++present;
    if (n == 2) pair_rank = r;
    if (n > first) {
      second = first;
      first = n;
    } else if (n > second) {
      second = n;
    }
  }
  const bool distinct = present == 5;
  const bool royal_ranks = distinct && counts[1] && counts[10] && counts[11] && counts[12] && counts[13];
  const bool straight = distinct && (high - low == 4 || royal_ranks);
  if (first == 5) return {Category::five};
  if (straight && flush) return {royal_ranks ? Category::royal : Category::straight_flush};
  if (first == 4) return {Category::four};
  if (first == 3 && second == 2) return {Category::full_house};
  if (flush) return {Category::flush};
  if (straight) return {Category::straight};
  if (first == 3) return {Category::trips};
  if (first == 2 && second == 2) return {Category::two_pair};
  if (first == 2) return {Category::pair, pair_rank};
  return {Category::high};
}

// The row a concrete hand earns in the variant's table; -1 for none. `wilds` is the number of
// wild cards that were replaced, `natural_aces` the aces among the others.
inline int32_t row_of(VariantId variant, const Classified& c, int wilds, int natural_aces) {
  using C = Category;
  switch (variant) {
    case VariantId::DEUCES_WILD:
    case VariantId::LOOSE_DEUCES:
    case VariantId::SEVENS_WILD:
      if (wilds == 4) return 1;
      switch (c.category) {
        case C::royal:
          return wilds == 0 ? 0 : 2;
        case C::five:
          return 3;
        case C::straight_flush:
          return 4;
        case C::four:
          return 5;
        case C::full_house:
          return 6;
        case C::flush:
          return 7;
        case C::straight:
          return 8;
        case C::trips:
          return 9;
        default:
          return -1;
      }
    case VariantId::SUPER_BONUS_DEUCES:
      if (wilds == 4) return natural_aces == 1 ? 1 : 2;
      switch (c.category) {
        case C::royal:
          return wilds == 0 ? 0 : 4;
        case C::five:
          return wilds == 1 ? 3 : 5;
        case C::straight_flush:
          return 6;
        case C::four:
          return 7;
        case C::full_house:
          return 8;
        case C::flush:
          return 9;
        case C::straight:
          return 10;
        case C::trips:
          return 11;
        default:
          return -1;
      }
    case VariantId::JOKER_POKER:
    case VariantId::JOKER_WILD_ACES:
      switch (c.category) {
        case C::royal:
          return wilds == 0 ? 0 : 2;
        case C::five:
          return 1;
        case C::straight_flush:
          return 3;
        case C::four:
          return 4;
        case C::full_house:
          return 5;
        case C::flush:
          return 6;
        case C::straight:
          return 7;
        case C::trips:
          return 8;
        case C::two_pair:
          return 9;
        case C::pair:
          if (c.pair_rank == 1 || (c.pair_rank == 13 && variant == VariantId::JOKER_POKER)) return 10;
          return -1;
        default:
          return -1;
      }
    default:
      return -1;
  }
}

// Best row over every choice of stand-ins, memoised on what the answer can depend on: the
// natural ranks, whether the natural cards share a suit, and the number of wild cards.
class BruteForce {
public:
  explicit BruteForce(VariantId variant) : variant_(variant), wild_(wild_rank(variant)) {}

  int32_t best_row(const HandSlots& hand) {
    Naturals naturals;
    for (int i = 0; i < 5; ++i) {
      if (hand.GLB_ARRAY_RANK[i] == wild_) continue;
      naturals.ranks[naturals.count] = hand.GLB_ARRAY_RANK[i];
      naturals.suits[naturals.count] = hand.GLB_ARRAY_SUIT[i];
      ++naturals.count;
    }
    // Key: the natural ranks as a set of counts (3 bits per rank), the suited flag.
    bool suited = true;
    uint64_t key = 0;
    for (int i = 0; i < naturals.count; ++i) {
      suited = suited && naturals.suits[i] == naturals.suits[0];
      key += uint64_t{1} << (3 * (naturals.ranks[i] - 1));
    }
    key = key * 2 + (suited ? 1 : 0);
    auto found = memo_.find(key);
    if (found != memo_.end()) return found->second;
    const int32_t row = search(naturals);
    memo_.emplace(key, row);
    return row;
  }

private:
  struct Naturals {
    int count = 0;
    std::array<int32_t, 5> ranks{};
    std::array<int32_t, 5> suits{};
  };

  int32_t search(const Naturals& naturals) const {
    const int n = naturals.count;
    const int wilds = 5 - n;
    int aces = 0;
    int32_t r[5] = {};
    int32_t s[5] = {};
    for (int i = 0; i < n; ++i) {
      r[i] = naturals.ranks[i];
      s[i] = naturals.suits[i];
      aces += r[i] == 1;
    }
    // Four wild deuces or sevens have their row whatever they stand for.
    if (wilds == 4 && wild_ != JOKER_RANK) return row_of(variant_, Classified{}, wilds, aces);
    int32_t best = -1;
    int32_t best_pay = -1;
    // Stand-ins as non-decreasing card indices 0..51: order among wild cards does not matter.
    int pick[4] = {};
    auto visit = [&](auto&& self, int depth, int from) -> void {
      if (depth == wilds) {
        for (int k = 0; k < wilds; ++k) {
          r[n + k] = pick[k] % 13 + 1;
          s[n + k] = pick[k] / 13;
        }
        const int32_t row = row_of(variant_, classify(r, s), wilds, aces);
        if (row < 0) return;
        const int32_t pay = pay_table_reward(variant_, row);
        if (pay > best_pay || (pay == best_pay && row < best)) {
          best = row;
          best_pay = pay;
        }
        return;
      }
      for (int card = from; card < 52; ++card) {
        pick[depth] = card;
        self(self, depth + 1, card);
      }
    };
    visit(visit, 0, 0);
    return best;
  }

  VariantId variant_;
  int32_t wild_;
  std::unordered_map<uint64_t, int32_t> memo_;
};

// Calls fn(hand) for every five-card hand of the 52 cards, and of the jokers too when
// `jokers` is true (one per suit); `min_jokers` skips hands with fewer jokers.
template <typename Fn>
void for_each_hand(bool jokers, int min_jokers, Fn&& fn) {
  const int deck = jokers ? 56 : 52;
  auto card_at = [](int index) { return index < 52 ? Card{index % 13 + 1, index / 13} : Card{JOKER_RANK, index - 52}; };
  HandSlots hand;
  for (int a = 0; a < deck; ++a)
    for (int b = a + 1; b < deck; ++b)
      for (int c = b + 1; c < deck; ++c)
        for (int d = c + 1; d < deck; ++d)
          // Jokers have the highest indices, so a hand with a joker has e >= 52.
          for (int e = std::max(d + 1, min_jokers > 0 ? 52 : 0); e < deck; ++e) {
            const int joker_count = (a >= 52) + (b >= 52) + (c >= 52) + (d >= 52) + (e >= 52);
            if (joker_count < min_jokers) continue;
            const int idx[5] = {a, b, c, d, e};
            for (int i = 0; i < 5; ++i) hand.set_card(i, card_at(idx[i]));
            fn(hand);
          }
}

}  // namespace engine::test_support
