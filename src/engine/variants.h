#pragma once
// The twenty-two game variants, their ids as text, and which results family and wild cards they use.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// In the order in which the pay-table loader tests the ids.
enum class VariantId : uint8_t {
  JACK_OR_BETTER,
  DEUCES_WILD,
  SUPER_BONUS_DEUCES,
  SEVENS_WILD,
  LOOSE_DEUCES,
  WHITE_HOT_ACES,
  ULTRA_BONUS,
  LUCKY_CLOVER_GAME,
  TOURNAMENT,
  BONUS_POKER,
  TEN_OR_BETTER,
  DOUBLE_BONUS_POKER,
  BONUS_DELUXE,
  DOUBLE_DOUBLE_BONUS,
  SUPER_DOUBLE_DOUBLE_BONUS,
  SUPER_DOUBLE_BONUS,
  ACES_AND_FACES,
  JOKER_POKER,
  JOKER_WILD_ACES,
  ALL_AMERICAN_POKER,
  ACES_AND_EIGHTS,
  NEVADA_BONUS,
};

constexpr int VARIANT_COUNT = 22;
extern const std::array<VariantId, VARIANT_COUNT> ALL_VARIANTS;

// The results method that pays each variant.
enum class ResultsFamily : uint8_t {
  RESULTS_GAMEPLAY_CLASSIC,
  RESULTS_GAMEPLAY_WHITE_HOT_ACES,
  RESULTS_GAMEPLAY_TEN_OR_BETTER,
  RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS,
  RESULTS_GAMEPLAY_ACES_AND_FACES,
  RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS,
  RESULTS_GAMEPLAY_NEVADA_BONUS,
  RESULTS_GAMEPLAY_ACES_AND_EIGHTS,
  RESULTS_GAMEPLAY_DEUCES_WILD,
  RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES,
  RESULTS_GAMEPLAY_JOKER_POKER,
  RESULTS_GAMEPLAY_LUCKY_CLOVER,
  RESULTS_GAMEPLAY_TOURNAMENT,
};

// The id as stored in GLB_GAMEPLAY_SELECTED, e.g. "JACK_OR_BETTER".
std::string_view variant_text(VariantId id);
// Exact, case-sensitive match of one of the twenty-two ids; anything else gives nothing.
std::optional<VariantId> variant_from_text(std::string_view text);

ResultsFamily results_family(VariantId id);
// Rank of the wild cards: 2 (deuces), 7 (sevens), 14 (jokers), or 0 when no card is wild.
int32_t wild_rank(VariantId id);
// The two joker variants, whose dealt and drawn cards may be jokers.
bool deals_jokers(VariantId id);
// The lucky-clover game and the tournament: never pay the jackpot.
bool is_special_mode(ResultsFamily family);

}  // namespace engine
