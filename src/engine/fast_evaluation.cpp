#include "engine/fast_evaluation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Rank weights, ranks 1 to 14: every multiset of five ranks (a rank up to five times) has a sum
// of its own, so the sum of a hand's weights names its ranks without sorting them. Each weight
// is the smallest that keeps all sums apart.
constexpr std::array<uint32_t, 15> RANK_WEIGHT = {0,    0,    1,     6,     31,    108,   366,   926,
                                                  2286, 5733, 12905, 27316, 44676, 94545, 147031};
constexpr int MULTISETS = 8568;  // C(14 + 5 - 1, 5)
constexpr uint32_t MAX_WEIGHTS = 5 * RANK_WEIGHT[JOKER_RANK];

// What one card adds to a hand's key word: its rank weight (bits 0-19), one in its suit's count
// (four 4-bit counts from bit 20), the same among the cards that are not wild (from bit 36) and
// one in the count of cards whose rank no game deals (from bit 56). Five cards never carry
// out of a field.
constexpr int SUITS_AT = 20;
constexpr int NATURAL_SUITS_AT = 36;
constexpr int ODD_AT = 56;
constexpr uint32_t WEIGHT_MASK = (1u << SUITS_AT) - 1;
static_assert(MAX_WEIGHTS <= WEIGHT_MASK);

// Indexed by rank * 4 + suit, ranks 0 to 15 (0 and 15 are odd), suits 0 to 3.
using CardWords = std::array<uint64_t, 64>;

constexpr CardWords card_words(int32_t wild) {
  CardWords words{};
  for (int32_t rank = 0; rank < 16; ++rank)
    for (int32_t suit = 0; suit < 4; ++suit) {
      uint64_t word = uint64_t{1} << ODD_AT;
      if (rank >= ACE_RANK && rank <= JOKER_RANK) {
        word = RANK_WEIGHT[rank] | uint64_t{1} << (SUITS_AT + 4 * suit);
        if (wild != 0 && rank != wild) word |= uint64_t{1} << (NATURAL_SUITS_AT + 4 * suit);
      }
      words[rank * 4 + suit] = word;
    }
  return words;
}

// By the rank that is wild for the suit test: none, deuces, sevens, jokers.
constexpr CardWords NATURAL_WORDS = card_words(0);
constexpr CardWords DEUCE_WORDS = card_words(2);
constexpr CardWords SEVEN_WORDS = card_words(7);
constexpr CardWords JOKER_WORDS = card_words(JOKER_RANK);

// A weight sum's slot: the offset of its row of 64 sums plus its place in the row. The rows are
// packed so that the 8,568 sums fill slots 0 to 8,567.
constexpr int ROW_BITS = 6;
constexpr uint32_t ROW_MASK = (1u << ROW_BITS) - 1;
constexpr int ROWS = static_cast<int>(MAX_WEIGHTS >> ROW_BITS) + 1;
constexpr uint32_t SLOTS = MULTISETS;
// Written once, before any table is published.
std::array<uint16_t, ROWS> row_offset{};

// Keys: slot + SLOTS * (1 when all five cards share a suit + 2 when the cards that are not wild
// share one, which only the wild variants count); the joker detectors add 4 * SLOTS when the
// first king or ace is a king.
constexpr uint32_t NATURAL_KEYS = 2 * SLOTS;
constexpr uint32_t SUIT_KEYS = 4 * SLOTS;
constexpr uint32_t ORDER_KEYS = 2 * SUIT_KEYS;
constexpr uint16_t UNSET = 0xFFFF;
constexpr uint8_t NO_RESULT = 0xFF;

template <class Visit>
void for_each_multiset(int32_t top, Visit&& visit) {
  std::array<int32_t, HAND_SIZE> r{};
  for (r[0] = 1; r[0] <= top; ++r[0])
    for (r[1] = r[0]; r[1] <= top; ++r[1])
      for (r[2] = r[1]; r[2] <= top; ++r[2])
        for (r[3] = r[2]; r[3] <= top; ++r[3])
          for (r[4] = r[3]; r[4] <= top; ++r[4]) visit(r);
}

// First fit, fullest rows first. A row's places are the bits of one word, and so are the used
// slots from any offset on; an offset that puts the row's lowest place on a used slot is skipped.
void pack_rows() {
  std::vector<uint64_t> rows(ROWS, 0);
  for_each_multiset(JOKER_RANK, [&](const std::array<int32_t, HAND_SIZE>& r) {
    uint32_t weights = 0;
    for (int32_t rank : r) weights += RANK_WEIGHT[rank];
    const uint64_t place = uint64_t{1} << (weights & ROW_MASK);
    if (rows[weights >> ROW_BITS] & place) throw std::logic_error("rank weights give two multisets one sum");
    rows[weights >> ROW_BITS] |= place;
  });
  std::vector<int> order(ROWS);
  for (int i = 0; i < ROWS; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return std::popcount(rows[a]) > std::popcount(rows[b]); });
  std::vector<uint64_t> used(SLOTS / 64 + 3, 0);
  auto window = [&](uint32_t offset) {
    const uint32_t word = offset / 64, shift = offset % 64;
    return shift == 0 ? used[word] : (used[word] >> shift) | (used[word + 1] << (64 - shift));
  };
  // The first free slot from `from` on (SLOTS or more when none is left).
  auto next_free = [&](uint32_t from) {
    for (uint32_t word = from / 64; word < used.size(); ++word) {
      uint64_t free = ~used[word];
      if (word == from / 64) free &= ~uint64_t{0} << (from % 64);
      if (free != 0) return word * 64 + static_cast<uint32_t>(std::countr_zero(free));
    }
    return static_cast<uint32_t>(used.size() * 64);
  };
  for (int row : order) {
    const uint64_t places = rows[row];
    if (places == 0) break;
    const auto lowest = static_cast<uint32_t>(std::countr_zero(places));
    const auto highest = static_cast<uint32_t>(63 - std::countl_zero(places));
    uint32_t offset = next_free(lowest) - lowest;
    while (offset + highest < SLOTS && (window(offset) & places) != 0) offset = next_free(offset + lowest + 1) - lowest;
    if (offset + highest >= SLOTS) throw std::logic_error("rank weight rows do not pack");
    for (uint64_t bits = places; bits != 0; bits &= bits - 1) {
      const uint32_t slot = offset + static_cast<uint32_t>(std::countr_zero(bits));
      used[slot / 64] |= uint64_t{1} << (slot % 64);
    }
    row_offset[row] = static_cast<uint16_t>(offset);
  }
}

// The hand's key without the order bit; false when a rank or suit is outside the game's.
inline bool hand_key(const HandSlots& hand, const CardWords& words, uint32_t& key) {
  const auto& r = hand.GLB_ARRAY_RANK;
  const auto& s = hand.GLB_ARRAY_SUIT;
  // Ranks 0 to 15 and suits 0 to 3 index the card words (negative values set the top bits).
  const uint32_t spread = (static_cast<uint32_t>(r[0] | r[1] | r[2] | r[3] | r[4]) >> 4) |
                          (static_cast<uint32_t>(s[0] | s[1] | s[2] | s[3] | s[4]) >> 2);
  if (spread != 0) return false;
  const uint64_t sum = words[r[0] * 4 + s[0]] + words[r[1] * 4 + s[1]] + words[r[2] * 4 + s[2]] +
                       words[r[3] * 4 + s[3]] + words[r[4] * 4 + s[4]];
  if ((sum >> ODD_AT) != 0) return false;
  const uint32_t weights = static_cast<uint32_t>(sum) & WEIGHT_MASK;
  const uint32_t slot = row_offset[weights >> ROW_BITS] + (weights & ROW_MASK);
  const uint32_t suits = static_cast<uint32_t>(sum >> SUITS_AT) & 0xFFFF;
  const uint32_t naturals = static_cast<uint32_t>(sum >> NATURAL_SUITS_AT) & 0xFFFF;
  // A suit counted five times: 5 + 3 sets the top bit of its count, no smaller count does.
  const uint32_t flush = ((suits + 0x3333) & 0x8888) != 0;
  // Exactly one suit among the cards that are not wild.
  const uint32_t present = (naturals | naturals >> 1 | naturals >> 2) & 0x1111;
  const uint32_t naturals_flush = present != 0 && (present & (present - 1)) == 0;
  key = slot + SLOTS * (flush + 2 * naturals_flush);
  return true;
}

// The first king or ace in place order is a king: what the joker detectors add to the key.
inline uint32_t king_first(const HandSlots& hand) {
  uint32_t kings = 0;
  uint32_t aces = 0;
  for (int i = 0; i < HAND_SIZE; ++i) {
    kings |= static_cast<uint32_t>(hand.GLB_ARRAY_RANK[i] == KING_RANK) << i;
    aces |= static_cast<uint32_t>(hand.GLB_ARRAY_RANK[i] == ACE_RANK) << i;
  }
  // A king before the first ace (any place when there is none).
  return (kings & ((aces & (0u - aces)) - 1)) != 0 ? ORDER_KEYS - SUIT_KEYS : 0;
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

// A variant of each kind, whose detectors the kind's table holds.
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

// The wild rank that enters the key: jokers count as wild for the suit test too.
int32_t key_wild_rank(VariantId variant) { return deals_jokers(variant) ? JOKER_RANK : wild_rank(variant); }

uint32_t keys_of(VariantId variant) { return key_wild_rank(variant) == 0 ? NATURAL_KEYS : SUIT_KEYS; }

const CardWords& words_of(VariantId variant) {
  switch (key_wild_rank(variant)) {
    case 2:
      return DEUCE_WORDS;
    case 7:
      return SEVEN_WORDS;
    case JOKER_RANK:
      return JOKER_WORDS;
    default:
      return NATURAL_WORDS;
  }
}

// The families whose row reads the cards themselves (a wild card stands for the best one); the
// others read only the detectors.
bool reads_cards(VariantId variant) {
  using F = ResultsFamily;
  const F family = results_family(variant);
  return family == F::RESULTS_GAMEPLAY_DEUCES_WILD || family == F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES ||
         family == F::RESULTS_GAMEPLAY_JOKER_POKER;
}

// One hand for each reachable key: the sorted ranks with suits chosen so that all five share a
// suit, or only the cards that are not wild do, or neither. No card appears twice.
template <class Visit>
void for_each_representative(bool jokers, int32_t wild, Visit&& visit) {
  for_each_multiset(jokers ? JOKER_RANK : KING_RANK, [&](const std::array<int32_t, HAND_SIZE>& ranks) {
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
  });
}

// Distinct detector results, each stored once.
class DetectorValues {
public:
  uint16_t add(const DetectorResults& d) {
    const Code code = {d.four_of_a_kind.found,
                       d.four_of_a_kind.rank,
                       d.four_of_a_kind.kicker,
                       d.full_house,
                       d.flush,
                       d.straight.present,
                       d.straight.ace_high,
                       d.three_of_a_kind.found,
                       d.three_of_a_kind.rank,
                       d.pairs.count,
                       d.pairs.ranks[0],
                       d.pairs.ranks[1],
                       d.wild.found,
                       d.wild.count,
                       d.wild_flush,
                       d.wild_straight.present,
                       d.wild_straight.ace_high,
                       d.aces.found,
                       d.aces.count,
                       d.jokers.found,
                       d.jokers.count,
                       d.joker_flush,
                       d.joker_straight.present,
                       d.joker_straight.ace_high,
                       d.king_or_ace_with_joker.found,
                       d.king_or_ace_with_joker.rank};
    const auto [at, added] = seen_.try_emplace(code, static_cast<uint16_t>(values_.size()));
    if (added) {
      if (values_.size() >= UNSET) throw std::length_error("too many detector results");
      values_.push_back(d);
    }
    return at->second;
  }
  std::vector<DetectorResults> take() { return std::move(values_); }

private:
  using Code = std::array<int32_t, 26>;
  struct Hash {
    size_t operator()(const Code& code) const {
      uint64_t h = 1469598103934665603ull;
      for (int32_t v : code) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
      return static_cast<size_t>(h);
    }
  };
  std::unordered_map<Code, uint16_t, Hash> seen_;
  std::vector<DetectorResults> values_;
};

bool same_result(const HandResult& a, const HandResult& b) {
  return a.win == b.win && a.row == b.row && a.message == b.message && a.banner == b.banner && a.flag == b.flag &&
         a.resets_drought == b.resets_drought && a.stat == b.stat && a.natural_royal == b.natural_royal &&
         a.reward == b.reward && a.name_reward == b.name_reward;
}

// Distinct pay results of one variant: a few dozen at most.
class ResultValues {
public:
  uint8_t add(const HandResult& r) {
    for (size_t i = 0; i < values_.size(); ++i)
      if (same_result(values_[i], r)) return static_cast<uint8_t>(i);
    if (values_.size() >= NO_RESULT) throw std::length_error("too many pay results");
    values_.push_back(r);
    return static_cast<uint8_t>(values_.size() - 1);
  }
  std::vector<HandResult> take() { return std::move(values_); }

private:
  std::vector<HandResult> values_;
};

struct KindTables {
  bool order = false;  // the joker detectors: the key holds the king-first bit
  std::vector<uint16_t> index;
  std::vector<DetectorResults> values;
};

struct ResultTables {
  std::vector<uint8_t> index;
  std::vector<HandResult> values;
};

// What a lookup reads, per variant.
struct VariantTables {
  const CardWords* words = nullptr;
  bool order = false;
  const uint16_t* detector_index = nullptr;
  const DetectorResults* detectors = nullptr;
  const uint8_t* result_index = nullptr;
  const HandResult* results = nullptr;
};

struct AllTables {
  std::once_flag rows_once;
  std::array<std::once_flag, DETECTOR_KINDS> kind_once;
  std::array<KindTables, DETECTOR_KINDS> kinds;
  std::array<std::once_flag, VARIANT_COUNT> variant_once;
  std::array<ResultTables, VARIANT_COUNT> results;
  std::array<VariantTables, VARIANT_COUNT> variants;
};

AllTables& tables() {
  static AllTables* all = new AllTables();  // kept for the whole run
  return *all;
}

// The key of a hand the tables are built from (every card in range).
uint32_t build_key(const HandSlots& hand, const CardWords& words, bool order) {
  uint32_t key = 0;
  if (!hand_key(hand, words, key)) throw std::logic_error("representative hand out of range");
  return order ? key + king_first(hand) : key;
}

const KindTables& kind_tables(DetectorKind kind) {
  AllTables& all = tables();
  std::call_once(all.rows_once, pack_rows);
  const auto k = static_cast<size_t>(kind);
  std::call_once(all.kind_once[k], [&] {
    const VariantId variant = variant_of_kind(kind);
    const CardWords& words = words_of(variant);
    KindTables& t = all.kinds[k];
    t.order = kind == DetectorKind::jokers;
    t.index.assign(t.order ? ORDER_KEYS : keys_of(variant), UNSET);
    DetectorValues values;
    auto put = [&](const HandSlots& hand) {
      const uint32_t key = build_key(hand, words, t.order);
      if (t.index[key] == UNSET) t.index[key] = values.add(run_detectors(hand, variant));
    };
    for_each_representative(deals_jokers(variant), key_wild_rank(variant), [&](const HandSlots& hand) {
      put(hand);
      if (t.order) {
        // The same cards the other way round: the king-first bit of a hand with both.
        HandSlots turned = hand;
        std::reverse(turned.GLB_ARRAY_RANK.begin(), turned.GLB_ARRAY_RANK.end());
        std::reverse(turned.GLB_ARRAY_SUIT.begin(), turned.GLB_ARRAY_SUIT.end());
        put(turned);
      }
    });
    t.values = values.take();
  });
  return all.kinds[k];
}

void build_variant(VariantId variant, ResultTables& r, VariantTables& view) {
  const KindTables& kind = kind_tables(detector_kind(variant));
  const CardWords& words = words_of(variant);
  const bool cards = reads_cards(variant);
  r.index.assign(keys_of(variant), NO_RESULT);
  ResultValues values;
  // A row that reads only the detectors is computed once per distinct detector result.
  std::vector<uint8_t> by_detectors(kind.values.size(), NO_RESULT);
  for_each_representative(deals_jokers(variant), key_wild_rank(variant), [&](const HandSlots& hand) {
    const uint32_t key = build_key(hand, words, false);
    if (r.index[key] != NO_RESULT) return;
    const uint16_t d = kind.index[kind.order ? key + king_first(hand) : key];
    if (cards) {
      r.index[key] = values.add(hand_result(hand, kind.values[d], variant));
    } else {
      if (by_detectors[d] == NO_RESULT) by_detectors[d] = values.add(hand_result(hand, kind.values[d], variant));
      r.index[key] = by_detectors[d];
    }
  });
  r.values = values.take();
  view.words = &words;
  view.order = kind.order;
  view.detector_index = kind.index.data();
  view.detectors = kind.values.data();
  view.result_index = r.index.data();
  view.results = r.values.data();
}

// The tables of each variant once built; looked up on every evaluation without a lock.
std::array<std::atomic<const VariantTables*>, VARIANT_COUNT> ready{};

const VariantTables& variant_tables(VariantId variant) {
  const auto v = static_cast<size_t>(variant);
  if (const VariantTables* t = ready[v].load(std::memory_order_acquire)) return *t;
  AllTables& all = tables();
  std::call_once(all.variant_once[v], [&] {
    build_variant(variant, all.results[v], all.variants[v]);
    ready[v].store(&all.variants[v], std::memory_order_release);
  });
  return all.variants[v];
}

// The detector chain, for a hand no game can hold.
const DetectorResults& chain_detectors(const HandSlots& hand, VariantId variant) {
  thread_local DetectorResults chain;
  chain = run_detectors(hand, variant);
  return chain;
}

const HandResult& chain_result(const HandSlots& hand, const DetectorResults& d, VariantId variant) {
  thread_local HandResult chain;
  chain = hand_result(hand, d, variant);
  return chain;
}

}  // namespace

const DetectorResults& fast_detectors(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  uint32_t key = 0;
  if (hand_key(hand, *t.words, key)) {
    const uint16_t d = t.detector_index[t.order ? key + king_first(hand) : key];
    if (d != UNSET) return t.detectors[d];
  }
  return chain_detectors(hand, variant);
}

const HandResult& fast_hand_result(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  uint32_t key = 0;
  if (hand_key(hand, *t.words, key)) {
    const uint8_t r = t.result_index[key];
    if (r != NO_RESULT) return t.results[r];
  }
  return chain_result(hand, run_detectors(hand, variant), variant);
}

// Declared with the results families; defined here so that the lookup is inlined into it.
const HandResult& hand_result(const HandSlots& hand, VariantId variant) { return fast_hand_result(hand, variant); }

Evaluation evaluate(const HandSlots& hand, VariantId variant) {
  const VariantTables& t = variant_tables(variant);
  uint32_t key = 0;
  if (hand_key(hand, *t.words, key)) {
    const uint16_t d = t.detector_index[t.order ? key + king_first(hand) : key];
    const uint8_t r = t.result_index[key];
    if (d != UNSET && r != NO_RESULT) return {t.detectors[d], t.results[r]};
  }
  const DetectorResults& d = chain_detectors(hand, variant);
  return {d, chain_result(hand, d, variant)};
}

void build_evaluation_tables() {
  for (VariantId variant : ALL_VARIANTS) variant_tables(variant);
}

size_t evaluation_tables_bytes() {
  const AllTables& all = tables();
  size_t bytes = sizeof(row_offset);
  for (const auto& t : all.kinds)
    bytes += t.index.size() * sizeof(uint16_t) + t.values.size() * sizeof(DetectorResults);
  for (const auto& r : all.results) bytes += r.index.size() + r.values.size() * sizeof(HandResult);
  return bytes;
}

}  // namespace engine
