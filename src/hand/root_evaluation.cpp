// Evaluation of the hand on the root and the loading of the variant's pay table.
#include "core/game_root.h"
#include "engine/fast_evaluation.h"
#include "engine/pay_tables.h"

void GAME_ROOT::CHECK_COMBINATION() {
  using F = engine::ResultsFamily;
  const std::optional<engine::VariantId> variant = engine::variant_from_text(GLB_GAMEPLAY_SELECTED);
  // The natural six serve every variant (and the daily mission); an unknown id still gets them.
  // One lookup gives the detectors and the family's row of the hand.
  const engine::Evaluation hand = engine::evaluate(hand_slots(), variant.value_or(engine::VariantId::JACK_OR_BETTER));
  const engine::DetectorResults& d = hand.detectors;
  if (GLB_ROUND_STEP == 2) {
    CHECK_MISSION_COMPLETION(d.four_of_a_kind, d.full_house, d.flush, d.straight, d.three_of_a_kind, d.pairs);
  }
  if (!variant || (GLB_ROUND_STEP != 1 && GLB_ROUND_STEP != 2)) return;
  switch (engine::results_family(*variant)) {
    case F::RESULTS_GAMEPLAY_CLASSIC:
      RESULTS_GAMEPLAY_CLASSIC(hand);
      break;
    case F::RESULTS_GAMEPLAY_WHITE_HOT_ACES:
      RESULTS_GAMEPLAY_WHITE_HOT_ACES(hand);
      break;
    case F::RESULTS_GAMEPLAY_TEN_OR_BETTER:
      RESULTS_GAMEPLAY_TEN_OR_BETTER(hand);
      break;
    case F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS:
      RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS(hand);
      break;
    case F::RESULTS_GAMEPLAY_ACES_AND_FACES:
      RESULTS_GAMEPLAY_ACES_AND_FACES(hand);
      break;
    case F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS:
      RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS(hand);
      break;
    case F::RESULTS_GAMEPLAY_NEVADA_BONUS:
      RESULTS_GAMEPLAY_NEVADA_BONUS(hand);
      break;
    case F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS:
      RESULTS_GAMEPLAY_ACES_AND_EIGHTS(hand);
      break;
    case F::RESULTS_GAMEPLAY_DEUCES_WILD:
      RESULTS_GAMEPLAY_DEUCES_WILD(hand);
      break;
    case F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES:
      RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES(hand);
      break;
    case F::RESULTS_GAMEPLAY_JOKER_POKER:
      RESULTS_GAMEPLAY_JOKER_POKER(hand);
      break;
    case F::RESULTS_GAMEPLAY_LUCKY_CLOVER:
      RESULTS_GAMEPLAY_LUCKY_CLOVER(hand);
      break;
    case F::RESULTS_GAMEPLAY_TOURNAMENT:
      RESULTS_GAMEPLAY_TOURNAMENT(hand);
      break;
  }
}

namespace {

void load_rows(GAME_ROOT& root, engine::VariantId variant) {
  root.GLB_Arr_DICO_REWARDS = engine::pay_table_rows(variant);
  root.GLB_TOTAL_POSSIBLE_HANDS = static_cast<int32_t>(root.GLB_Arr_DICO_REWARDS.size());
}

}  // namespace

// An id that is not exactly one of the twenty-two leaves the previous title and table.
void GAME_ROOT::LOAD_GOOD_TABLE_INFOS(const std::string& id) {
  const std::optional<engine::VariantId> variant = engine::variant_from_text(id);
  if (!variant) return;
  GLB_GAMEPLAY_MODE_INFO_TXT = std::string(engine::variant_title(*variant));
  load_rows(*this, *variant);
}

void GAME_ROOT::MAPPING_LUCKY_CLOVER_GAME() { load_rows(*this, engine::VariantId::LUCKY_CLOVER_GAME); }

void GAME_ROOT::MAPPING_TOURNAMENT() { load_rows(*this, engine::VariantId::TOURNAMENT); }
