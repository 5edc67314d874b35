/*
 * Keeps one compile-time table with a row for each variant and answers every lookup from it. Two
 * static_assert checks stop the build when a row is missing, repeated or wrongly placed, and the
 * id and classic-games lists are derived from the same rows. Lookups by id index the table
 * directly, which relies on the first check, while lookups by text scan it. SelectedVariant keeps
 * the given text beside the id found for it, so an unknown text is still held while its id is
 * empty.
 */
#include "engine/variants.h"

#include <ostream>

#include "engine/pay_rows.h"

namespace engine {

namespace {

using F = ResultsFamily;
namespace P = pay_rows;
// Four rows carry this mark instead of a place in the classic-games list; the other eighteen hold
// places 0 to 17.
constexpr int MENU = MAIN_MENU_GAME;

// Indexed by VariantId, in the order in which the pay-table loader tests the ids.
constexpr std::array<VariantRow, VARIANT_COUNT> TABLE = {{
    {VariantId::JACK_OR_BETTER, "JACK_OR_BETTER", "JACKS OR BETTER", F::RESULTS_GAMEPLAY_CLASSIC, 0, P::JACK_OR_BETTER,
     MENU, "btn_jack_or_better", "G_JACK_OR_BETTER"},
    {VariantId::DEUCES_WILD, "DEUCES_WILD", "DEUCES WILD", F::RESULTS_GAMEPLAY_DEUCES_WILD, 2, P::DEUCES_WILD, MENU,
     "btn_deuces_wild", "G_DEUCES_WILD"},
    {VariantId::SUPER_BONUS_DEUCES, "SUPER_BONUS_DEUCES", "SUPER BONUS DEUCES", F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES,
     2, P::SUPER_BONUS_DEUCES, 10, "BTN_SUPER_BONUS_DEUCES", "G_SUPER_BONUS_DEUCES"},
    {VariantId::SEVENS_WILD, "SEVENS_WILD", "SEVENS WILD", F::RESULTS_GAMEPLAY_DEUCES_WILD, 7, P::SEVENS_WILD, 11,
     "BTN_SEVENS_WILD", "G_SEVENS_WILD"},
    {VariantId::LOOSE_DEUCES, "LOOSE_DEUCES", "LOOSE DEUCES", F::RESULTS_GAMEPLAY_DEUCES_WILD, 2, P::LOOSE_DEUCES, 12,
     "BTN_loose_deuces", "G_LOOSE_DEUCES"},
    {VariantId::WHITE_HOT_ACES, "WHITE_HOT_ACES", "WHITE HOT ACES", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0,
     P::WHITE_HOT_ACES, 13, "btn_white_hot_aces", "G_WHITE_HOT_ACES"},
    {VariantId::ULTRA_BONUS, "ULTRA_BONUS", "ULTRA BONUS", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0, P::ULTRA_BONUS, 5,
     "BTN_ULTRA_BONUS", "G_ULTRA_BONUS"},
    {VariantId::LUCKY_CLOVER_GAME, "LUCKY_CLOVER_GAME", "LUCKY CLOVER GAME", F::RESULTS_GAMEPLAY_LUCKY_CLOVER, 0,
     P::LUCKY_CLOVER_GAME, MENU, "btn_lucky_clover", "G_LUCKY_CLOVER_GAME"},
    {VariantId::TOURNAMENT, "TOURNAMENT", "TOURNAMENT CLUB", F::RESULTS_GAMEPLAY_TOURNAMENT, 0, P::TOURNAMENT, MENU,
     "btn_tournament", "G_TOURNAMENT"},
    {VariantId::BONUS_POKER, "BONUS_POKER", "BONUS VIDEO POKER", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0, P::BONUS_POKER,
     7, "BTN_bonus_poker", "G_BONUS_POKER"},
    {VariantId::TEN_OR_BETTER, "TEN_OR_BETTER", "TEN OR BETTER", F::RESULTS_GAMEPLAY_TEN_OR_BETTER, 0, P::TEN_OR_BETTER,
     3, "btn_ten_or_better", "G_TEN_OR_BETTER"},
    {VariantId::DOUBLE_BONUS_POKER, "DOUBLE_BONUS_POKER", "DOUBLE BONUS POKER", F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0,
     P::DOUBLE_BONUS_POKER, 0, "BTN_double_bonus", "G_DOUBLE_BONUS_POKER"},
    {VariantId::BONUS_DELUXE, "BONUS_DELUXE", "BONUS DELUXE", F::RESULTS_GAMEPLAY_CLASSIC, 0, P::BONUS_DELUXE, 1,
     "BTN_bonus_deluxe", "G_BONUS_DELUXE"},
    {VariantId::DOUBLE_DOUBLE_BONUS, "DOUBLE_DOUBLE_BONUS", "DOUBLE DOUBLE BONUS",
     F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS, 0, P::DOUBLE_DOUBLE_BONUS, 4, "BTN_double_double_bonus_poker",
     "G_DOUBLE_DOUBLE_BONUS"},
    {VariantId::SUPER_DOUBLE_DOUBLE_BONUS, "SUPER_DOUBLE_DOUBLE_BONUS", "SUPER DOUBLE X2 BONUS",
     F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS, 0, P::SUPER_DOUBLE_DOUBLE_BONUS, 15, "BTN_SUPER_DOUBLE_DOUBLE_BONUS",
     "G_SUPER_DOUBLE_DOUBLE_BONUS"},
    {VariantId::SUPER_DOUBLE_BONUS, "SUPER_DOUBLE_BONUS", "SUPER DOUBLE BONUS", F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS,
     0, P::SUPER_DOUBLE_BONUS, 8, "BTN_SUPER_DOUBLE_BONUS", "G_SUPER_DOUBLE_BONUS"},
    {VariantId::ACES_AND_FACES, "ACES_AND_FACES", "ACES AND FACES", F::RESULTS_GAMEPLAY_ACES_AND_FACES, 0,
     P::ACES_AND_FACES, 17, "BTN_aces_and_faces", "G_ACES_AND_FACES"},
    {VariantId::JOKER_POKER, "JOKER_POKER", "JOKER POKER", F::RESULTS_GAMEPLAY_JOKER_POKER, 14, P::JOKER_POKER, 2,
     "BTN_joker_poker", "G_JOKER_POKER"},
    {VariantId::JOKER_WILD_ACES, "JOKER_WILD_ACES", "JOKER WILD ACES", F::RESULTS_GAMEPLAY_JOKER_POKER, 14,
     P::JOKER_WILD_ACES, 6, "BTN_JOKER_WILD_ACES", "G_JOKER_WILD_ACES"},
    {VariantId::ALL_AMERICAN_POKER, "ALL_AMERICAN_POKER", "ALL AMERICAN POKER", F::RESULTS_GAMEPLAY_CLASSIC, 0,
     P::ALL_AMERICAN_POKER, 14, "BTN_ALL_AMERICAN_POKER", "G_ALL_AMERICAN_POKER"},
    {VariantId::ACES_AND_EIGHTS, "ACES_AND_EIGHTS", "ACES & EIGTHS", F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS, 0,
     P::ACES_AND_EIGHTS, 16, "BTN_ACES_AND_EIGHTS", "G_ACES_AND_EIGHTS"},
    {VariantId::NEVADA_BONUS, "NEVADA_BONUS", "NEVADA BONUS", F::RESULTS_GAMEPLAY_NEVADA_BONUS, 0, P::NEVADA_BONUS, 9,
     "BTN_NEVADA_BONUS", "G_NEVADA_BONUS"},
}};

// A row left out shifts the rows after it or leaves the last one defaulted (an id of 0, empty
// texts and no pay rows); either is caught here.
constexpr bool every_row_whole() {
  for (size_t i = 0; i < TABLE.size(); ++i) {
    const VariantRow& row = TABLE[i];
    // The match of id and index is what lets variant_row find a row without searching. If the last
    // row were left out, index 21 would hold id 0 and fail here.
    if (static_cast<size_t>(row.id) != i || row.text.empty() || row.title.empty() || row.pay.empty() ||
        row.button.empty() || row.analytics_key.empty())
      return false;
    if (static_cast<int>(row.family) >= RESULTS_FAMILY_COUNT) return false;
    // 0 stands for no wild card, 2 and 7 for the rank that is wild, and 14 is the value
    // deals_jokers looks for.
    if (row.wild_rank != 0 && row.wild_rank != 2 && row.wild_rank != 7 && row.wild_rank != 14) return false;
    // Comparing with earlier rows only is enough to meet each pair once. A repeated text would
    // leave the later variant out of reach, since variant_from_text returns the first match.
    for (size_t j = 0; j < i; ++j)
      if (TABLE[j].text == row.text || TABLE[j].button == row.button || TABLE[j].analytics_key == row.analytics_key)
        return false;
  }
  return true;
}
static_assert(every_row_whole(), "every variant has one whole row, in id order, with its own texts");

// Each place of the classic-games list is taken by exactly one variant.
constexpr bool classic_places_once() {
  for (int slot = 0; slot < CLASSIC_GAME_COUNT; ++slot) {
    int taken = 0;
    // The comparison is made before the addition, so each row adds 1 or 0. A total of 0 means a
    // gap in the list, and 2 means that two variants claim the same place.
    for (const VariantRow& row : TABLE) taken += row.classic_slot == slot;
    if (taken != 1) return false;
  }
  // The loop above looks only at valid places, so a row with place 18 would slip through it.
  // classic_ids and classic_texts would then use that number as an index beyond their arrays.
  for (const VariantRow& row : TABLE)
    if (row.classic_slot != MAIN_MENU_GAME && (row.classic_slot < 0 || row.classic_slot >= CLASSIC_GAME_COUNT))
      return false;
  return true;
}
static_assert(classic_places_once(), "every place of the classic-games list has one variant");

constexpr std::array<VariantId, VARIANT_COUNT> all_ids() {
  std::array<VariantId, VARIANT_COUNT> ids{};
  // Entry i is the variant whose id is i, because every_row_whole ties the ids to the row order.
  for (size_t i = 0; i < TABLE.size(); ++i) ids[i] = TABLE[i].id;
  return ids;
}

constexpr std::array<VariantId, CLASSIC_GAME_COUNT> classic_ids() {
  std::array<VariantId, CLASSIC_GAME_COUNT> ids{};
  // Entries land by place, not by table order: BONUS_DELUXE is the thirteenth row but has place 1,
  // so it becomes entry 1. Main-menu rows must be skipped, as their mark is no valid index.
  for (const VariantRow& row : TABLE)
    if (row.classic_slot != MAIN_MENU_GAME) ids[static_cast<size_t>(row.classic_slot)] = row.id;
  return ids;
}

constexpr std::array<std::string_view, CLASSIC_GAME_COUNT> classic_texts() {
  std::array<std::string_view, CLASSIC_GAME_COUNT> texts{};
  // Uses the same places as classic_ids, so entry i of both lists belongs to the same variant.
  for (const VariantRow& row : TABLE)
    if (row.classic_slot != MAIN_MENU_GAME) texts[static_cast<size_t>(row.classic_slot)] = row.text;
  return texts;
}

}  // namespace

// This is a copy; variant_row returns references into TABLE, so compare rows by id and not by
// address.
constexpr std::array<VariantRow, VARIANT_COUNT> VARIANTS = TABLE;
constexpr std::array<VariantId, VARIANT_COUNT> ALL_VARIANTS = all_ids();
constexpr std::array<VariantId, CLASSIC_GAME_COUNT> CLASSIC_GAMES = classic_ids();
constexpr std::array<std::string_view, CLASSIC_GAME_COUNT> CLASSIC_GAME_LIST = classic_texts();

// The remainder keeps the index inside the table whatever the id holds. An id of 22 wraps to 0 and
// silently answers as JACK_OR_BETTER.
const VariantRow& variant_row(VariantId id) { return TABLE[static_cast<size_t>(id) % TABLE.size()]; }

std::string_view variant_text(VariantId id) { return variant_row(id).text; }

std::optional<VariantId> variant_from_text(std::string_view text) {
  // Matches the internal text exactly, not the title: "DEUCES_WILD" is found, "DEUCES WILD" is
  // not.
  for (const VariantRow& row : TABLE) {
    if (row.text == text) return row.id;
  }
  return std::nullopt;
}

ResultsFamily results_family(VariantId id) { return variant_row(id).family; }

int32_t wild_rank(VariantId id) { return variant_row(id).wild_rank; }

// Having a wild rank is not enough: SEVENS_WILD has 7 and gives false, while JOKER_POKER and
// JOKER_WILD_ACES have 14 and give true.
bool deals_jokers(VariantId id) { return variant_row(id).wild_rank == 14; }

bool is_special_mode(ResultsFamily family) {
  return family == F::RESULTS_GAMEPLAY_LUCKY_CLOVER || family == F::RESULTS_GAMEPLAY_TOURNAMENT;
}

SelectedVariant& SelectedVariant::operator=(std::string_view text) {
  text_ = std::string(text);
  // Looked up again on each assignment, so the id of an earlier choice does not remain beside a
  // new text.
  id_ = variant_from_text(text);
  return *this;
}

std::ostream& operator<<(std::ostream& out, const SelectedVariant& selected) { return out << selected.text(); }

}  // namespace engine
