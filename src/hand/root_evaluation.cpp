// Evaluation of the hand on the root and the loading of the variant's pay table.
#include <array>
#include <utility>

#include "core/game_root.h"
#include "engine/fast_evaluation.h"
#include "engine/pay_tables.h"

namespace {

using F = engine::ResultsFamily;
using ResultsMethod = void (GAME_ROOT::*)(const engine::Evaluation&);

// The results method of each family, indexed by the family.
constexpr std::array<std::pair<F, ResultsMethod>, engine::RESULTS_FAMILY_COUNT> RESULTS_METHODS{{
    {F::RESULTS_GAMEPLAY_CLASSIC, &GAME_ROOT::RESULTS_GAMEPLAY_CLASSIC},
    {F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, &GAME_ROOT::RESULTS_GAMEPLAY_WHITE_HOT_ACES},
    {F::RESULTS_GAMEPLAY_TEN_OR_BETTER, &GAME_ROOT::RESULTS_GAMEPLAY_TEN_OR_BETTER},
    {F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS, &GAME_ROOT::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS},
    {F::RESULTS_GAMEPLAY_ACES_AND_FACES, &GAME_ROOT::RESULTS_GAMEPLAY_ACES_AND_FACES},
    {F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS, &GAME_ROOT::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS},
    {F::RESULTS_GAMEPLAY_NEVADA_BONUS, &GAME_ROOT::RESULTS_GAMEPLAY_NEVADA_BONUS},
    {F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS, &GAME_ROOT::RESULTS_GAMEPLAY_ACES_AND_EIGHTS},
    {F::RESULTS_GAMEPLAY_DEUCES_WILD, &GAME_ROOT::RESULTS_GAMEPLAY_DEUCES_WILD},
    {F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES, &GAME_ROOT::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES},
    {F::RESULTS_GAMEPLAY_JOKER_POKER, &GAME_ROOT::RESULTS_GAMEPLAY_JOKER_POKER},
    {F::RESULTS_GAMEPLAY_LUCKY_CLOVER, &GAME_ROOT::RESULTS_GAMEPLAY_LUCKY_CLOVER},
    {F::RESULTS_GAMEPLAY_TOURNAMENT, &GAME_ROOT::RESULTS_GAMEPLAY_TOURNAMENT},
}};

constexpr bool every_family_in_place() {
  for (size_t i = 0; i < RESULTS_METHODS.size(); ++i)
    if (static_cast<size_t>(RESULTS_METHODS[i].first) != i) return false;
  return true;
}
static_assert(every_family_in_place(), "every results family has its method, in family order");

}  // namespace

void GAME_ROOT::CHECK_COMBINATION() {
  const std::optional<engine::VariantId> variant = GLB_GAMEPLAY_SELECTED.id();
  // The natural six serve every variant (and the daily mission); an unknown id still gets them.
  // One lookup gives the detectors and the family's row of the hand.
  const engine::Evaluation hand = engine::evaluate(hand_slots(), variant.value_or(engine::VariantId::JACK_OR_BETTER));
  const engine::DetectorResults& d = hand.detectors;
  if (GLB_ROUND_STEP == 2) {
    CHECK_MISSION_COMPLETION(d.four_of_a_kind, d.full_house, d.flush, d.straight, d.three_of_a_kind, d.pairs);
  }
  if (!variant || (GLB_ROUND_STEP != 1 && GLB_ROUND_STEP != 2)) return;
  (this->*RESULTS_METHODS[static_cast<size_t>(engine::results_family(*variant))].second)(hand);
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
