/*
 * Pins the pay-table data and the variant ids to literal values written out here, so a changed
 * reward, title, id text or list order fails a test. One table of expected rewards is run through
 * the row list and the lookups by index, which must agree with each other. A second table checks
 * single rows whose wording can't be worked out from the id. The remaining tests cover unknown
 * texts and rows out of range, the results families and wild cards, the order of the classic
 * games, and the parsing of the selected variant.
 */
#include "engine/pay_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The rewards stand in row order, best-listed hand first as the table shows it, not sorted by
// value: SUPER_BONUS_DEUCES begins 250, 400.
struct TableCase {
  VariantId id;
  const char* text;
  const char* title;
  std::vector<int32_t> rewards;
};

// Texts are compared exactly, and a title is not its id with spaces: SUPER_DOUBLE_DOUBLE_BONUS is
// shown as "SUPER DOUBLE X2 BONUS".
const std::vector<TableCase> TABLE_CASES = {
    {VariantId::JACK_OR_BETTER, "JACK_OR_BETTER", "JACKS OR BETTER", {250, 50, 25, 9, 6, 4, 3, 2, 1}},
    {VariantId::DEUCES_WILD, "DEUCES_WILD", "DEUCES WILD", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    {VariantId::SUPER_BONUS_DEUCES,
     "SUPER_BONUS_DEUCES",
     "SUPER BONUS DEUCES",
     {250, 400, 200, 160, 25, 15, 9, 4, 3, 2, 2, 1}},
    {VariantId::SEVENS_WILD, "SEVENS_WILD", "SEVENS WILD", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    {VariantId::LOOSE_DEUCES, "LOOSE_DEUCES", "LOOSE DEUCES", {800, 500, 25, 15, 5, 4, 3, 2, 2, 1}},
    {VariantId::WHITE_HOT_ACES, "WHITE_HOT_ACES", "WHITE HOT ACES", {250, 50, 240, 120, 50, 7, 5, 4, 3, 1, 1}},
    {VariantId::ULTRA_BONUS, "ULTRA_BONUS", "ULTRA BONUS", {800, 50, 400, 160, 50, 8, 5, 4, 2, 1, 1}},
    {VariantId::LUCKY_CLOVER_GAME, "LUCKY_CLOVER_GAME", "LUCKY CLOVER GAME", {250, 50, 25, 9, 6, 4, 3, 2, 1}},
    {VariantId::TOURNAMENT, "TOURNAMENT", "TOURNAMENT CLUB", {5000, 250, 125, 45, 30, 20, 15, 10, 5}},
    {VariantId::BONUS_POKER, "BONUS_POKER", "BONUS VIDEO POKER", {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    {VariantId::TEN_OR_BETTER, "TEN_OR_BETTER", "TEN OR BETTER", {250, 50, 25, 6, 5, 4, 3, 2, 1}},
    {VariantId::DOUBLE_BONUS_POKER,
     "DOUBLE_BONUS_POKER",
     "DOUBLE BONUS POKER",
     {250, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1}},
    {VariantId::BONUS_DELUXE, "BONUS_DELUXE", "BONUS DELUXE", {800, 50, 80, 9, 5, 4, 3, 1, 1}},
    {VariantId::DOUBLE_DOUBLE_BONUS,
     "DOUBLE_DOUBLE_BONUS",
     "DOUBLE DOUBLE BONUS",
     {800, 50, 400, 180, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
    {VariantId::SUPER_DOUBLE_DOUBLE_BONUS,
     "SUPER_DOUBLE_DOUBLE_BONUS",
     "SUPER DOUBLE X2 BONUS",
     {800, 50, 400, 320, 160, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1}},
    {VariantId::SUPER_DOUBLE_BONUS,
     "SUPER_DOUBLE_BONUS",
     "SUPER DOUBLE BONUS",
     {250, 80, 160, 120, 80, 50, 9, 5, 4, 3, 1, 1}},
    {VariantId::ACES_AND_FACES, "ACES_AND_FACES", "ACES AND FACES", {800, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    {VariantId::JOKER_POKER, "JOKER_POKER", "JOKER POKER", {800, 150, 80, 50, 20, 6, 5, 3, 2, 1, 1}},
    {VariantId::JOKER_WILD_ACES, "JOKER_WILD_ACES", "JOKER WILD ACES", {800, 200, 100, 50, 20, 8, 5, 4, 2, 1, 1}},
    {VariantId::ALL_AMERICAN_POKER, "ALL_AMERICAN_POKER", "ALL AMERICAN POKER", {250, 200, 35, 8, 8, 8, 3, 1, 1}},
    {VariantId::ACES_AND_EIGHTS, "ACES_AND_EIGHTS", "ACES & EIGTHS", {250, 80, 50, 50, 25, 8, 5, 4, 3, 2, 1}},
    {VariantId::NEVADA_BONUS, "NEVADA_BONUS", "NEVADA BONUS", {800, 100, 200, 25, 11, 8, 5, 6, 3, 1, 1}},
};

TEST(PayTables, EveryVariantHasItsTitleIdAndRewards) {
  // A variant added to the engine without a case here stops the test at this count.
  ASSERT_EQ(TABLE_CASES.size(), static_cast<size_t>(VARIANT_COUNT));
  for (const auto& c : TABLE_CASES) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(variant_text(c.id), c.text);
    EXPECT_EQ(variant_from_text(c.text), c.id);
    EXPECT_EQ(variant_title(c.id), c.title);
    const auto rows = pay_table_rows(c.id);
    // Must be an ASSERT: the loop below indexes the expected rewards by the engine's row number,
    // and a longer engine table would read past their end.
    ASSERT_EQ(rows.size(), c.rewards.size());
    EXPECT_EQ(pay_table_size(c.id), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      // Row ids are text and count from 1, while lookups count from 0. For JACK_OR_BETTER, index 0
      // has id "1" and reward text "250", which row_reward turns into the number 250.
      EXPECT_EQ(rows[i].id_hand, std::to_string(i + 1));
      EXPECT_EQ(rows[i].reward, std::to_string(c.rewards[i]));
      EXPECT_EQ(row_reward(rows[i]), c.rewards[i]);
      EXPECT_EQ(pay_table_reward(c.id, static_cast<int>(i)), c.rewards[i]);
      EXPECT_EQ(pay_table_name(c.id, static_cast<int>(i)), rows[i].name_reward);
    }
    // These three variants carry no ref_reward in any row; every row of the others must have one.
    const bool keyless = c.id == VariantId::ACES_AND_FACES || c.id == VariantId::DOUBLE_DOUBLE_BONUS ||
                         c.id == VariantId::SUPER_DOUBLE_DOUBLE_BONUS;
    for (const auto& row : rows) EXPECT_EQ(row.ref_reward.has_value(), !keyless);
  }
}

TEST(PayTables, OddTextsAreKeptAsStored) {
  // Here row is the index from 0, so row 5 is the one with id_hand "6".
  struct Text {
    VariantId id;
    int row;
    std::optional<std::string> ref;
    std::string name;
  };
  // Neither the key nor the name follows one spelling: NEVADA_BONUS has "4_of_kind" where
  // SUPER_BONUS_DEUCES has "4_OF_KIND". Code that matches on these texts needs the exact form.
  const std::vector<Text> texts = {
      {VariantId::SUPER_DOUBLE_DOUBLE_BONUS, 5, std::nullopt, "FOUR Js, Q3s, Ks W/ ANY J,Q,K,A"},
      {VariantId::SUPER_DOUBLE_DOUBLE_BONUS, 4, std::nullopt, "FOUR 2s, 3s, 4s W/ ANY A,2,3,4"},
      {VariantId::NEVADA_BONUS, 8, "3_OF_A_KIND", "3 OF A KIND (other)"},
      {VariantId::NEVADA_BONUS, 3, "4_of_kind", "FOUR OF A KIND"},
      {VariantId::BONUS_DELUXE, 8, "JACK_OR_BETTER", "JACK OR BETTER"},
      {VariantId::JOKER_POKER, 9, "2_PAIRS", "TWO PAIR"},
      {VariantId::JOKER_WILD_ACES, 10, "ACES_OR_BETTER", "ACES OR BETTER"},
      {VariantId::SUPER_BONUS_DEUCES, 5, "5_OF_A_KIND", "FOUR OF A KIND"},
      {VariantId::SUPER_BONUS_DEUCES, 7, "4_OF_KIND", "4 OF A KIND"},
      {VariantId::SUPER_DOUBLE_BONUS, 5, "4_5s_thru_tens", "FOUR 5s THRU 10"},
      {VariantId::ACES_AND_EIGHTS, 3, "4_SEVENS", "FOUR 7s"},
      {VariantId::WHITE_HOT_ACES, 3, "4_2s_3s_4s", "FOUR 2s,3s,4s"},
      {VariantId::DEUCES_WILD, 2, "QFROYAL_WILD", "ROYAL FLUSH WITH WILDS"},
      {VariantId::ACES_AND_FACES, 4, std::nullopt, "FOUR 2s THRU 10s"},
  };
  for (const auto& t : texts) {
    const auto rows = pay_table_rows(t.id);
    // The index is unchecked, so a new entry must name a row that exists.
    EXPECT_EQ(rows[t.row].ref_reward, t.ref) << variant_text(t.id) << " row " << t.row;
    EXPECT_EQ(rows[t.row].name_reward, t.name) << variant_text(t.id) << " row " << t.row;
  }
  // The clover game shares the whole Jacks-or-Better table, keys and names included, not just its
  // rewards.
  EXPECT_EQ(pay_table_rows(VariantId::JACK_OR_BETTER), pay_table_rows(VariantId::LUCKY_CLOVER_GAME));
}

TEST(PayTables, OnlyExactIdsAreKnown) {
  EXPECT_FALSE(variant_from_text("deuces_wild"));
  EXPECT_FALSE(variant_from_text(""));
  EXPECT_FALSE(variant_from_text("DEUCES_WILD "));
  // Nine rows make 8 the last index. Outside the table the reward is 0 and the name empty, with no
  // error; -1 matters because it is the row a lost hand reports.
  EXPECT_EQ(pay_table_reward(VariantId::JACK_OR_BETTER, 9), 0);
  EXPECT_EQ(pay_table_reward(VariantId::JACK_OR_BETTER, -1), 0);
  EXPECT_EQ(pay_table_name(VariantId::JACK_OR_BETTER, 9), "");
  // A reward text that is not a number counts as 0.
  EXPECT_EQ(row_reward(PayTableRow{"1", std::nullopt, "X", "abc"}), 0);
}

TEST(VariantIds, FamiliesAndWildCards) {
  // Sevens Wild shares the deuces results family; only its wild rank, 7 instead of 2, sets it
  // apart here. A wild rank of 0 means that no rank is wild.
  EXPECT_EQ(results_family(VariantId::SEVENS_WILD), ResultsFamily::RESULTS_GAMEPLAY_DEUCES_WILD);
  EXPECT_EQ(results_family(VariantId::ALL_AMERICAN_POKER), ResultsFamily::RESULTS_GAMEPLAY_CLASSIC);
  EXPECT_EQ(results_family(VariantId::DOUBLE_BONUS_POKER), ResultsFamily::RESULTS_GAMEPLAY_WHITE_HOT_ACES);
  EXPECT_EQ(wild_rank(VariantId::SEVENS_WILD), 7);
  EXPECT_EQ(wild_rank(VariantId::SUPER_BONUS_DEUCES), 2);
  EXPECT_EQ(wild_rank(VariantId::BONUS_POKER), 0);
  int joker_variants = 0;
  for (VariantId id : ALL_VARIANTS) joker_variants += deals_jokers(id);
  EXPECT_EQ(joker_variants, 2);
  EXPECT_TRUE(deals_jokers(VariantId::JOKER_WILD_ACES));
}

// The classic-games list in unlock order, as the stored unlock list has always indexed it.
TEST(VariantIds, TheClassicListIsTheTablesView) {
  // Position is the meaning here: inserting or moving a name would make stored unlocks point at
  // other games. JACK_OR_BETTER, DEUCES_WILD, LUCKY_CLOVER_GAME and TOURNAMENT are not in the
  // list.
  const std::array<std::string_view, CLASSIC_GAME_COUNT> unlock_order{
      "DOUBLE_BONUS_POKER",  "BONUS_DELUXE",   "JOKER_POKER",        "TEN_OR_BETTER",
      "DOUBLE_DOUBLE_BONUS", "ULTRA_BONUS",    "JOKER_WILD_ACES",    "BONUS_POKER",
      "SUPER_DOUBLE_BONUS",  "NEVADA_BONUS",   "SUPER_BONUS_DEUCES", "SEVENS_WILD",
      "LOOSE_DEUCES",        "WHITE_HOT_ACES", "ALL_AMERICAN_POKER", "SUPER_DOUBLE_DOUBLE_BONUS",
      "ACES_AND_EIGHTS",     "ACES_AND_FACES"};
  EXPECT_EQ(CLASSIC_GAME_LIST, unlock_order);
  // The list of ids must run parallel to the list of texts, slot by slot.
  for (int slot = 0; slot < CLASSIC_GAME_COUNT; ++slot)
    EXPECT_EQ(variant_text(CLASSIC_GAMES[slot]), unlock_order[slot]);
}

// The chosen text is parsed as it is set; a text that is no id keeps the text and has no id.
TEST(VariantIds, TheSelectedVariantIsParsedWhenSet) {
  SelectedVariant selected;
  EXPECT_EQ(selected.id(), VariantId::JACK_OR_BETTER);
  selected = "SEVENS_WILD";
  EXPECT_EQ(selected.id(), VariantId::SEVENS_WILD);
  // Set after a valid choice on purpose: the id must become empty, not stay at SEVENS_WILD from
  // the line before.
  selected = std::string("sevens_wild");
  EXPECT_EQ(selected.text(), "sevens_wild");
  EXPECT_FALSE(selected.id());
  // Assigning an id also replaces the text, so the two agree again after the unknown one.
  selected = VariantId::NEVADA_BONUS;
  EXPECT_EQ(selected, "NEVADA_BONUS");
  EXPECT_EQ(selected.id(), VariantId::NEVADA_BONUS);
}

}  // namespace
}  // namespace engine
