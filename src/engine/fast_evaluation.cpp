#include "engine/fast_evaluation.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Multisets of five ranks from 1 to 14, numbered in colex order of their sorted ranks.
constexpr int RANK_VALUES = 14;
constexpr int MULTISETS = 8568;  // C(14 + 5 - 1, 5)
constexpr int KEYS = MULTISETS * 4;
constexpr uint16_t UNSET = 0xFFFF;

struct Binomials {
  std::array<std::array<uint16_t, 6>, 19> c{};
  constexpr Binomials() {
    for (int n = 0; n < 19; ++n) {
      c[n][0] = 1;
      for (int k = 1; k < 6; ++k) c[n][k] = n == 0 ? 0 : static_cast<uint16_t>(c[n - 1][k - 1] + c[n - 1][k]);
    }
  }
};
constexpr Binomials BINOMIALS;

inline void order(int32_t& a, int32_t& b) {
  const int32_t lo = std::min(a, b);
  b = std::max(a, b);
  a = lo;
}

// The table key of a hand, or -1 when a card is outside the game's ranks and suits.
inline int hand_key(const HandSlots& hand, int32_t wild) {
  const auto& r = hand.GLB_ARRAY_RANK;
  const auto& s = hand.GLB_ARRAY_SUIT;
  uint32_t suit_mask = 0;
  uint32_t out_of_range = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    out_of_range |= static_cast<uint32_t>(r[i] - 1) >= RANK_VALUES;
    out_of_range |= static_cast<uint32_t>(s[i]) > 3;
    suit_mask |= static_cast<uint32_t>(r[i] != wild) << (s[i] & 3);
  }
  if (out_of_range) return -1;
  const bool all_one_suit = ((s[0] ^ s[1]) | (s[0] ^ s[2]) | (s[0] ^ s[3]) | (s[0] ^ s[4])) == 0;
  const bool naturals_one_suit = wild != 0 && suit_mask != 0 && (suit_mask & (suit_mask - 1)) == 0;
  int32_t a = r[0] - 1, b = r[1] - 1, c = r[2] - 1, d = r[3] - 1, e = r[4] - 1;
  // Sorting network for five values.
  order(a, b), order(d, e), order(c, e), order(c, d), order(b, e), order(a, d), order(a, c), order(b, d), order(b, c);
  const auto& k = BINOMIALS.c;
  const int multiset = k[a][1] + k[b + 1][2] + k[c + 2][3] + k[d + 3][4] + k[e + 4][5];
  return multiset * 4 + (all_one_suit ? 2 : 0) + (naturals_one_suit ? 1 : 0);
}

// Which detectors a variant runs: none wild, deuces, deuces with aces counted, sevens, jokers.
enum class DetectorKind : uint8_t { natural, deuces, deuces_and_aces, sevens, jokers };
constexpr int DETECTOR_KINDS = 5;

DetectorKind detector_kind(VariantId variant) {
  if (deals_jokers(variant)) return DetectorKind::jokers;
  switch (wild_rank(variant)) {
    case 2:
      return variant == VariantId::SUPER_BONUS_DEUCES ? DetectorKind::deuces_and_aces : DetectorKind::deuces;
    case 7:
      return DetectorKind::sevens;
    default:
      return DetectorKind::natural;
  }
}

// The wild rank that enters the key: jokers count as wild for the suit test too.
int32_t key_wild_rank(VariantId variant) { return deals_jokers(variant) ? JOKER_RANK : wild_rank(variant); }

// One hand for each reachable key: the sorted ranks with suits chosen so that all five share a
// suit, or only the cards that are not wild do, or neither. No card appears twice.
template <class Visit>
void for_each_representative(bool jokers, int32_t wild, Visit&& visit) {
  const int32_t top = jokers ? JOKER_RANK : KING_RANK;
  std::array<int32_t, HAND_SIZE> ranks{};
  auto emit = [&] {
    std::array<int32_t, HAND_SIZE> occurrence{};
    int naturals = 0;
    bool distinct = true;
    for (int i = 0; i < HAND_SIZE; ++i) {
      for (int j = 0; j < i; ++j) occurrence[i] += ranks[j] == ranks[i];
      if (occurrence[i] > 3) return;  // five of one rank
      naturals += ranks[i] != wild;
      if (occurrence[i] > 0) distinct = false;
    }
    HandSlots hand;
    auto put = [&](auto suit_of) {
      for (int i = 0; i < HAND_SIZE; ++i) hand.set_card(i, {ranks[i], suit_of(i)});
      visit(hand);
    };
    if (distinct) put([](int) { return 0; });  // all five of one suit
    if (wild != 0) {
      // Naturals of one suit, a wild card of another.
      bool naturals_distinct = true;
      for (int i = 0; i < HAND_SIZE; ++i)
        if (ranks[i] != wild && occurrence[i] > 0) naturals_distinct = false;
      if (naturals_distinct && naturals < HAND_SIZE)
        put([&](int i) { return ranks[i] == wild ? (occurrence[i] + 1) % 4 : 0; });
      // Naturals of two suits or more.
      if (naturals >= 2) {
        int second = -1;
        for (int i = 0, seen = 0; i < HAND_SIZE; ++i)
          if (ranks[i] != wild && ++seen == 2) second = i;
        put([&](int i) {
          if (ranks[i] != wild && naturals_distinct) return i == second ? 1 : 0;
          return occurrence[i];
        });
      }
    } else {
      put([&](int i) { return distinct ? (i == 1 ? 1 : 0) : occurrence[i]; });
    }
  };
  for (ranks[0] = 1; ranks[0] <= top; ++ranks[0])
    for (ranks[1] = ranks[0]; ranks[1] <= top; ++ranks[1])
      for (ranks[2] = ranks[1]; ranks[2] <= top; ++ranks[2])
        for (ranks[3] = ranks[2]; ranks[3] <= top; ++ranks[3])
          for (ranks[4] = ranks[3]; ranks[4] <= top; ++ranks[4]) emit();
}

bool same_detectors(const DetectorResults& a, const DetectorResults& b) {
  auto four = [](const FourOfAKind& f) { return std::tuple(f.found, f.rank, f.kicker); };
  auto straight = [](const StraightResult& s) { return std::tuple(s.present, s.ace_high); };
  auto quantity = [](const RankQuantity& q) { return std::tuple(q.found, q.count); };
  return four(a.four_of_a_kind) == four(b.four_of_a_kind) && a.full_house == b.full_house && a.flush == b.flush &&
         straight(a.straight) == straight(b.straight) && a.three_of_a_kind.found == b.three_of_a_kind.found &&
         a.three_of_a_kind.rank == b.three_of_a_kind.rank && a.pairs.count == b.pairs.count &&
         a.pairs.ranks == b.pairs.ranks && quantity(a.wild) == quantity(b.wild) && a.wild_flush == b.wild_flush &&
         straight(a.wild_straight) == straight(b.wild_straight) && quantity(a.aces) == quantity(b.aces) &&
         quantity(a.jokers) == quantity(b.jokers) && a.joker_flush == b.joker_flush &&
         straight(a.joker_straight) == straight(b.joker_straight);
}

bool same_result(const HandResult& a, const HandResult& b) {
  return a.win == b.win && a.row == b.row && a.message == b.message && a.banner == b.banner && a.flag == b.flag &&
         a.resets_drought == b.resets_drought && a.stat == b.stat && a.natural_royal == b.natural_royal &&
         a.reward == b.reward && a.name_reward == b.name_reward;
}

// Distinct values and, per key, the index of the key's value.
template <class Value>
struct Table {
  std::vector<uint16_t> index = std::vector<uint16_t>(KEYS, UNSET);
  std::vector<Value> values;
  template <class Same>
  void put(int key, const Value& value, Same&& same) {
    if (key < 0 || index[key] != UNSET) return;
    auto found = std::find_if(values.begin(), values.end(), [&](const Value& v) { return same(v, value); });
    if (found == values.end()) {
      values.push_back(value);
      found = values.end() - 1;
    }
    index[key] = static_cast<uint16_t>(found - values.begin());
  }
};

struct VariantTables {
  int32_t wild = 0;
  const Table<DetectorResults>* detectors = nullptr;
  Table<HandResult> results;
};

struct AllTables {
  std::array<std::once_flag, DETECTOR_KINDS> detector_once;
  std::array<Table<DetectorResults>, DETECTOR_KINDS> detectors;
  std::array<std::once_flag, VARIANT_COUNT> variant_once;
  std::array<VariantTables, VARIANT_COUNT> variants;
};

AllTables& tables() {
  static AllTables* all = new AllTables();  // kept for the whole run
  return *all;
}

// A representative of each kind for the detectors: a variant of that kind.
VariantId variant_of_kind(DetectorKind kind) {
  switch (kind) {
    case DetectorKind::deuces:
      return VariantId::DEUCES_WILD;
    case DetectorKind::deuces_and_aces:
      return VariantId::SUPER_BONUS_DEUCES;
    case DetectorKind::sevens:
      return VariantId::SEVENS_WILD;
    case DetectorKind::jokers:
      return VariantId::JOKER_POKER;
    case DetectorKind::natural:
      break;
  }
  return VariantId::JACK_OR_BETTER;
}

const Table<DetectorResults>& detector_table(DetectorKind kind) {
  AllTables& all = tables();
  const auto k = static_cast<size_t>(kind);
  std::call_once(all.detector_once[k], [&] {
    const VariantId variant = variant_of_kind(kind);
    const int32_t wild = key_wild_rank(variant);
    Table<DetectorResults>& table = all.detectors[k];
    for_each_representative(deals_jokers(variant), wild, [&](const HandSlots& hand) {
      table.put(hand_key(hand, wild), run_detectors(hand, variant), same_detectors);
    });
  });
  return all.detectors[k];
}

const VariantTables& variant_tables(VariantId variant) {
  AllTables& all = tables();
  const auto v = static_cast<size_t>(variant);
  std::call_once(all.variant_once[v], [&] {
    VariantTables& t = all.variants[v];
    t.wild = key_wild_rank(variant);
    t.detectors = &detector_table(detector_kind(variant));
    for_each_representative(deals_jokers(variant), t.wild, [&](const HandSlots& hand) {
      const int key = hand_key(hand, t.wild);
      const DetectorResults& d = t.detectors->values[t.detectors->index[key]];
      t.results.put(key, hand_result(hand, d, variant), same_result);
    });
  });
  return all.variants[v];
}

// The one detector that reads the places in order: with one joker, the first king or ace.
void complete_detectors(DetectorResults& d, const HandSlots& hand, VariantId variant) {
  if (deals_jokers(variant)) d.king_or_ace_with_joker = check_kings_aces_or_better_jokered(hand, d.jokers.count);
}

}  // namespace

DetectorResults fast_detectors(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  const int key = hand_key(hand, t.wild);
  if (key < 0 || t.detectors->index[key] == UNSET) return run_detectors(hand, variant);
  DetectorResults d = t.detectors->values[t.detectors->index[key]];
  complete_detectors(d, hand, variant);
  return d;
}

const HandResult& fast_hand_result(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  const int key = hand_key(hand, t.wild);
  if (key >= 0 && t.results.index[key] != UNSET) return t.results.values[t.results.index[key]];
  // A hand no game can hold (a card twice, a rank or suit out of range): the detector chain.
  thread_local HandResult chain;
  chain = hand_result(hand, run_detectors(hand, variant), variant);
  return chain;
}

Evaluation evaluate(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  const int key = hand_key(hand, t.wild);
  if (key < 0 || t.results.index[key] == UNSET) {
    Evaluation chain{run_detectors(hand, variant), {}};
    chain.result = hand_result(hand, chain.detectors, variant);
    return chain;
  }
  Evaluation e{t.detectors->values[t.detectors->index[key]], t.results.values[t.results.index[key]]};
  complete_detectors(e.detectors, hand, variant);
  return e;
}

void build_evaluation_tables() {
  for (VariantId variant : ALL_VARIANTS) variant_tables(variant);
}

size_t evaluation_tables_bytes() {
  const AllTables& all = tables();
  size_t bytes = 0;
  for (const auto& t : all.detectors)
    if (!t.values.empty()) bytes += t.index.size() * sizeof(uint16_t) + t.values.size() * sizeof(DetectorResults);
  for (const auto& v : all.variants)
    if (!v.results.values.empty())
      bytes += v.results.index.size() * sizeof(uint16_t) + v.results.values.size() * sizeof(HandResult);
  return bytes;
}

}  // namespace engine
