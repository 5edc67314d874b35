#pragma once
// Which pay-table row a hand wins, with what name, banner and bookkeeping, per results family.
// Pure: the results methods of the game root apply the effects (pay, jackpot, banner, counters).
#include <cstdint>
#include <string_view>

#include "engine/card.h"
#include "engine/detectors.h"
#include "engine/variants.h"

namespace engine {

enum class Banner : uint8_t {
  none,
  PLAY_ANIM_event_royal_flush,
  PLAY_ANIM_event_straight_flush,
  PLAY_ANIM_event_four_of_kind,
  PLAY_ANIM_event_full,
  PLAY_ANIM_event_flush,
  PLAY_ANIM_event_straight,
  PLAY_ANIM_event_threekind,
  PLAY_ANIM_event_two_pair,
  PLAY_ANIM_event_pair,
};

// big sets GLB_BIG_HAND_DETECTED, very_big sets GLB_VERY_BIG_HAND_DETECTED.
enum class BigHandFlag : uint8_t { none, big, very_big };

// The statistic a final win adds 1 to, named after its root field.
enum class HandStat : uint8_t {
  none,
  GLB_STAT_NAT_ROY_FLUSH_CLASSIC,
  GLB_STAT_STRAIGHT_FLUSH_CLASSIC,
  GLB_STAT_4_OF_KIND_CLASSIC,
  GLB_STAT_FULL_HOUSE_CLASSIC,
  GLB_STAT_FLUSH_CLASSIC,
  GLB_STAT_STRAIGHT_CLASSIC,
  GLB_STAT_3_OF_KIND_CLASSIC,
  GLB_STAT_2_PAIR_CLASSIC,
  GLB_STAT_PAIR_CLASSIC,
  GLB_STAT_4_DEUCES_WILD,
  GLB_STAT_ROY_FLUSH_WILD,
  GLB_STAT_5_OF_KIND_WILD,
  GLB_STAT_STRAIGHT_FLUSH_WILD,
  GLB_STAT_4_OF_KIND_WILD,
  GLB_STAT_FULL_HOUSE_WILD,
  GLB_STAT_FLUSH_WILD,
  GLB_STAT_STRAIGHT_WILD,
  GLB_STAT_3_OF_KIND_WILD,
};

// Texts of a hand that wins nothing.
constexpr std::string_view LOST_FINAL_MESSAGE = "GAME OVER!";
constexpr std::string_view LOST_FINAL_HINT = "PLAY AGAIN!";
constexpr std::string_view LOST_DEALT_MESSAGE = "HOLD CARDS & DRAW!";

struct HandResult {
  bool win = false;
  int32_t row = -1;          // pay-table row, 0 the top hand; -1 when lost
  std::string_view message;  // result line; empty when lost
  Banner banner = Banner::none;
  BigHandFlag flag = BigHandFlag::none;
  bool resets_drought = false;  // sets GLB_COUNT_TIME_WITHOUT_4OFKIND to 0, dealt or final
  HandStat stat = HandStat::none;
  bool natural_royal = false;    // row 0: the jackpot candidate
  int32_t reward = 0;            // the row's pay per coin in the variant's built-in table
  std::string_view name_reward;  // the row's name in that table
};

// What a lost final hand books.
struct LossRules {
  double loose_learning = 0;  // added to GLB_LOOSE_LEARNING
  int32_t drought = 0;        // added to GLB_COUNT_TIME_WITHOUT_4OFKIND
  bool feeds_jackpot = true;  // 1 % of the stake into the jackpot
};
LossRules loss_rules(ResultsFamily family);

// The natural-card families read the detectors of the hand.
HandResult results_classic(const DetectorResults& d, VariantId variant);
HandResult results_ten_or_better(const DetectorResults& d, VariantId variant);
HandResult results_white_hot_aces(const DetectorResults& d, VariantId variant);
HandResult results_double_double_bonus(const DetectorResults& d, VariantId variant);
HandResult results_aces_and_faces(const DetectorResults& d, VariantId variant);
HandResult results_super_double_bonus(const DetectorResults& d, VariantId variant);
HandResult results_nevada_bonus(const DetectorResults& d, VariantId variant);
HandResult results_aces_and_eights(const DetectorResults& d, VariantId variant);
HandResult results_lucky_clover(const DetectorResults& d, VariantId variant);
HandResult results_tournament(const DetectorResults& d, VariantId variant);

// The wild-card families pay a hand as the best row that any stand-ins for its wild cards make.
HandResult results_deuces_wild(const HandSlots& hand, VariantId variant);
HandResult results_super_bonus_deuces(const HandSlots& hand, VariantId variant);
HandResult results_joker_poker(const HandSlots& hand, VariantId variant);

// Dispatch by the variant's family; `detectors` must be run_detectors(hand, variant).
HandResult hand_result(const HandSlots& hand, const DetectorResults& detectors, VariantId variant);
// The same by the precomputed tables (see fast_evaluation.h): what the game uses. The row is the
// table's own (or, for a hand no game can hold, valid until the next evaluation on this thread).
const HandResult& hand_result(const HandSlots& hand, VariantId variant);
// The same by running the detector chain on the hand: the reference the tables are built from.
HandResult hand_result_by_detectors(const HandSlots& hand, VariantId variant);

// The detectors' results and the pay row of one hand, as the game's evaluation uses them.
struct Evaluation {
  const DetectorResults& detectors;
  const HandResult& result;
};

// The progressive jackpot is paid instead of the row: a natural royal flush played with three
// or more coins, never in the lucky-clover game or the tournament.
bool is_jackpot_hand(const HandResult& result, double bet_multiplier, ResultsFamily family);

}  // namespace engine
