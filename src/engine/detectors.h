#pragma once
// Hand shape detectors over the five places. They see every card at its own rank (a joker is
// rank 14, above the king) and know nothing of pay tables.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/card.h"
#include "engine/variants.h"

namespace engine {

struct FourOfAKind {
  bool found = false;
  int32_t rank = 0;    // 0 when none
  int32_t kicker = 0;  // lowest rank differing from `rank`: the fifth card of a four of a kind
};

struct StraightResult {
  bool present = false;
  bool ace_high = false;  // 10-J-Q-K-A
};

struct ThreeOfAKind {
  int32_t found = 0;  // 0 or 1
  int32_t rank = 0;
};

// Groups of two or more cards of equal rank, ranks ascending.
struct PairGroups {
  int32_t count = 0;
  std::array<int32_t, 2> ranks{};  // the first `count` entries are valid
  // The rank of the one group; nothing when there is no group or more than one.
  std::optional<int32_t> single_rank() const { return count == 1 ? std::optional<int32_t>(ranks[0]) : std::nullopt; }
};

struct RankQuantity {
  int32_t found = 0;  // 1 when at least one card has the rank
  int32_t count = 0;
};

struct KingOrAceWithJoker {
  int32_t found = 0;
  int32_t rank = 0;  // 13 or 1 when found
};

FourOfAKind Check_if_Carre(const HandSlots& hand);
bool Check_if_Flush(const HandSlots& hand);
StraightResult Check_if_Straight(const HandSlots& hand);
ThreeOfAKind Check_if_Brelan(const HandSlots& hand);
PairGroups Check_for_Pairs(const HandSlots& hand);
bool Check_Full_house(const ThreeOfAKind& brelan, const PairGroups& pairs);

RankQuantity Check_rank_wild_quantity(const HandSlots& hand, int32_t rank);
RankQuantity Check_rank_joker_quantity(const HandSlots& hand);
// The cards other than those of the wild rank share one suit (and there is at least one).
bool Check_if_WildFlush(const HandSlots& hand, int32_t wild_rank);
bool Check_if_Flush_joker(const HandSlots& hand);
// A straight in which at least one wild card fills a gap; a spare wild card may stand for the ace.
StraightResult Check_if_Straight_deuces_wilded(const HandSlots& hand, int32_t wild_count, int32_t wild_rank);
StraightResult Check_if_Straight_jokered(const HandSlots& hand, int32_t joker_count);
// With exactly one joker: the first king or ace in place order.
KingOrAceWithJoker check_kings_aces_or_better_jokered(const HandSlots& hand, int32_t joker_count);

// Three or more cards of one suit (read by the outcome-shaping judge).
bool Check_if_Almost_Flush_Clover(const HandSlots& hand);
// Three (four) consecutive ranks present, top rank 4 to 14 (a joker marks 14); A-2-3 does not count.
bool Check_if_almost_win_Straight_3(const HandSlots& hand);
bool Check_if_almost_win_Straight_4(const HandSlots& hand);

// What the evaluation of one hand computes for a variant. The natural six always; the wild and
// joker values only for the variants that use them (left at their defaults otherwise).
struct DetectorResults {
  FourOfAKind four_of_a_kind;
  bool full_house = false;
  bool flush = false;
  StraightResult straight;
  ThreeOfAKind three_of_a_kind;
  PairGroups pairs;

  // Deuces and sevens variants.
  RankQuantity wild;
  bool wild_flush = false;
  StraightResult wild_straight;
  RankQuantity aces;  // SUPER_BONUS_DEUCES only

  // Joker variants.
  RankQuantity jokers;
  bool joker_flush = false;
  StraightResult joker_straight;
  KingOrAceWithJoker king_or_ace_with_joker;
};

// Runs the detectors in the evaluation's order for the variant.
DetectorResults run_detectors(const HandSlots& hand, VariantId variant);

}  // namespace engine
