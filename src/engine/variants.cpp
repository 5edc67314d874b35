/*
 * Ties each variant to its stored text, results family and wild rank through one constant table,
 * and finds the id for a text by searching it. Lookups by id use the enum value as the index, so
 * the rows must keep the order of VariantId.
 */
#include "engine/variants.h"

namespace engine {

// variant_from_text walks this list, so a variant left out could not be found from its text, and
// the unfilled place would hold a second JACK_OR_BETTER.
const std::array<VariantId, VARIANT_COUNT> ALL_VARIANTS = {
    VariantId::JACK_OR_BETTER,     VariantId::DEUCES_WILD,         VariantId::SUPER_BONUS_DEUCES,
    VariantId::SEVENS_WILD,        VariantId::LOOSE_DEUCES,        VariantId::WHITE_HOT_ACES,
    VariantId::ULTRA_BONUS,        VariantId::LUCKY_CLOVER_GAME,   VariantId::TOURNAMENT,
    VariantId::BONUS_POKER,        VariantId::TEN_OR_BETTER,       VariantId::DOUBLE_BONUS_POKER,
    VariantId::BONUS_DELUXE,       VariantId::DOUBLE_DOUBLE_BONUS, VariantId::SUPER_DOUBLE_DOUBLE_BONUS,
    VariantId::SUPER_DOUBLE_BONUS, VariantId::ACES_AND_FACES,      VariantId::JOKER_POKER,
    VariantId::JOKER_WILD_ACES,    VariantId::ALL_AMERICAN_POKER,  VariantId::ACES_AND_EIGHTS,
    VariantId::NEVADA_BONUS,
};

namespace {

struct VariantInfo {
  std::string_view text;
  ResultsFamily family;
  int32_t wild_rank;
};

using F = ResultsFamily;

// Indexed by VariantId.
constexpr std::array<VariantInfo, VARIANT_COUNT> INFOS = {{
    {"JACK_OR_BETTER", F::RESULTS_GAMEPLAY_CLASSIC, 0},
    {"DEUCES_WILD", F::RESULTS_GAMEPLAY_DEUCES_WILD, 2},
    {"SUPER_BONUS_DEUCES", F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES, 2},
    {"SEVENS_WILD", F::RESULTS_GAMEPLAY_DEUCES_WILD, 7},
    {"LOOSE_DEUCES", F::RESULTS_GAMEPLAY_DEUCES_WILD, 2},
    {"WHITE_HOT_ACES", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0},
    {"ULTRA_BONUS", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0},
    {"LUCKY_CLOVER_GAME", F::RESULTS_GAMEPLAY_LUCKY_CLOVER, 0},
    {"TOURNAMENT", F::RESULTS_GAMEPLAY_TOURNAMENT, 0},
    {"BONUS_POKER", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0},
    {"TEN_OR_BETTER", F::RESULTS_GAMEPLAY_TEN_OR_BETTER, 0},
    {"DOUBLE_BONUS_POKER", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0},
    {"BONUS_DELUXE", F::RESULTS_GAMEPLAY_CLASSIC, 0},
    {"DOUBLE_DOUBLE_BONUS", F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS, 0},
    {"SUPER_DOUBLE_DOUBLE_BONUS", F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS, 0},
    {"SUPER_DOUBLE_BONUS", F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS, 0},
    {"ACES_AND_FACES", F::RESULTS_GAMEPLAY_ACES_AND_FACES, 0},
    {"JOKER_POKER", F::RESULTS_GAMEPLAY_JOKER_POKER, 14},
    {"JOKER_WILD_ACES", F::RESULTS_GAMEPLAY_JOKER_POKER, 14},
    {"ALL_AMERICAN_POKER", F::RESULTS_GAMEPLAY_CLASSIC, 0},
    {"ACES_AND_EIGHTS", F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS, 0},
    {"NEVADA_BONUS", F::RESULTS_GAMEPLAY_NEVADA_BONUS, 0},
}};

// The remainder keeps an id cast from a stray number inside the table: 22 reads entry 0,
// JACK_OR_BETTER, and 23 reads entry 1.
const VariantInfo& info(VariantId id) { return INFOS[static_cast<size_t>(id) % INFOS.size()]; }

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view variant_text(VariantId id) { return info(id).text; }

std::optional<VariantId> variant_from_text(std::string_view text) {
  for (VariantId id : ALL_VARIANTS) {
    if (info(id).text == text) return id;
  }
  // Reached for an unknown text; the root's current_variant then falls back to JACK_OR_BETTER.
  return std::nullopt;
}

// Variants can share a family, as JACK_OR_BETTER, BONUS_DELUXE and ALL_AMERICAN_POKER do, so a
// family does not identify its variant.
ResultsFamily results_family(VariantId id) { return info(id).family; }

int32_t wild_rank(VariantId id) { return info(id).wild_rank; }

// Follows from the wild rank column, so a new row with rank 14 would deal jokers without a change
// here.
bool deals_jokers(VariantId id) { return info(id).wild_rank == 14; }

bool is_special_mode(ResultsFamily family) {
  return family == F::RESULTS_GAMEPLAY_LUCKY_CLOVER || family == F::RESULTS_GAMEPLAY_TOURNAMENT;
}

}  // namespace engine
