/*
 * Chooses by results family how a hand is judged and what a lost final hand costs. The
 * natural-card families are judged from detector results alone; the three wild families read the
 * cards themselves and ignore the detectors. So the entry point that starts from bare cards looks
 * at the family first and runs the detector chain just where its answer will be read. The
 * functions hold no state, and the jackpot test works on a result already made.
 */
#include "engine/hand_results.h"

namespace engine {

// Classic, deuces wild and the tournament raise the drought count, by 1; the other families leave
// it alone. A lost classic hand, for example, adds 1.5 to the loose learning and 1 to the drought.
LossRules loss_rules(ResultsFamily family) {
  using F = ResultsFamily;
  switch (family) {
    case F::RESULTS_GAMEPLAY_CLASSIC:
      return {1.5, 1, true};
    case F::RESULTS_GAMEPLAY_TEN_OR_BETTER:
      return {0.7, 0, true};
    case F::RESULTS_GAMEPLAY_WHITE_HOT_ACES:
    case F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS:
    case F::RESULTS_GAMEPLAY_ACES_AND_FACES:
    case F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS:
    case F::RESULTS_GAMEPLAY_NEVADA_BONUS:
    case F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS:
      return {0.6, 0, true};
    case F::RESULTS_GAMEPLAY_DEUCES_WILD:
      return {1, 1, true};
    case F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES:
      return {0.5, 0, true};
    case F::RESULTS_GAMEPLAY_JOKER_POKER:
      return {0.4, 0, true};
    // The clover draw keeps its own loss account.
    case F::RESULTS_GAMEPLAY_LUCKY_CLOVER:
      return {0, 0, true};
    // The one family whose lost stakes do not feed the jackpot.
    case F::RESULTS_GAMEPLAY_TOURNAMENT:
      return {2, 1, false};
  }
  // Reached for a value outside the enum: nothing is added, but the LossRules default still feeds
  // the jackpot.
  return {};
}

HandResult hand_result(const HandSlots& hand, const DetectorResults& d, VariantId variant) {
  using F = ResultsFamily;
  switch (results_family(variant)) {
    case F::RESULTS_GAMEPLAY_CLASSIC:
      return results_classic(d, variant);
    case F::RESULTS_GAMEPLAY_WHITE_HOT_ACES:
      return results_white_hot_aces(d, variant);
    case F::RESULTS_GAMEPLAY_TEN_OR_BETTER:
      return results_ten_or_better(d, variant);
    case F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS:
      return results_double_double_bonus(d, variant);
    case F::RESULTS_GAMEPLAY_ACES_AND_FACES:
      return results_aces_and_faces(d, variant);
    case F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS:
      return results_super_double_bonus(d, variant);
    case F::RESULTS_GAMEPLAY_NEVADA_BONUS:
      return results_nevada_bonus(d, variant);
    case F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS:
      return results_aces_and_eights(d, variant);
    // From here three families take `hand` instead of `d`, so an empty `d` does no harm to them.
    case F::RESULTS_GAMEPLAY_DEUCES_WILD:
      return results_deuces_wild(hand, variant);
    case F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES:
      return results_super_bonus_deuces(hand, variant);
    case F::RESULTS_GAMEPLAY_JOKER_POKER:
      return results_joker_poker(hand, variant);
    case F::RESULTS_GAMEPLAY_LUCKY_CLOVER:
      return results_lucky_clover(d, variant);
    case F::RESULTS_GAMEPLAY_TOURNAMENT:
      return results_tournament(d, variant);
  }
  // A value outside the enum gives a default result: lost, row -1, no pay.
  return {};
}

HandResult hand_result_by_detectors(const HandSlots& hand, VariantId variant) {
  using F = ResultsFamily;
  const F family = results_family(variant);
  // The wild families need no detector pass.
  if (family == F::RESULTS_GAMEPLAY_DEUCES_WILD || family == F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES ||
      family == F::RESULTS_GAMEPLAY_JOKER_POKER) {
    // The empty DetectorResults is a filler that the wild branches of hand_result never read. A
    // family added to this test must also be judged from `hand` there, or it would see no
    // detections.
    return hand_result(hand, DetectorResults{}, variant);
  }
  return hand_result(hand, run_detectors(hand, variant), variant);
}

// The bound is strict: a multiplier of 2 fails and 3 passes.
bool is_jackpot_hand(const HandResult& result, double bet_multiplier, ResultsFamily family) {
  return result.win && result.natural_royal && bet_multiplier > 2 && !is_special_mode(family);
}

}  // namespace engine
