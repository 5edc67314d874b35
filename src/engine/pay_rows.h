/*
 * Builds, at compile time, the arrays that give every winning hand its reference text, shown name
 * and pay per coin. Four constexpr builders fill the tables that share their texts and differ in a
 * few pays; the other tables are written out in full. An entry's index is its pay-table row, the
 * number that pay_table_reward and pay_table_name look up, so moving or inserting an entry
 * renumbers the hands below it. Pays do not always fall from one row to the next, so the order
 * cannot be worked out from them.
 */
#pragma once
// The pay rows of the built-in pay tables, row 0 the top hand; the variant table points at them.
#include <array>
#include <cstdint>

#include "engine/variants.h"

namespace engine::pay_rows {

// Nine-row tables with the jacks-or-better names; pays per variant below.
constexpr std::array<PayRowData, 9> nine_rows(int32_t r0, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t r5,
                                              int32_t r6, int32_t r7, int32_t r8) {
  // The arguments follow the row order, from r0 for the royal flush to r8 for the lowest paying
  // pair. The texts are string literals, which live as long as the program, so they stay valid
  // when the array is copied. The second opening brace belongs to the plain array inside
  // std::array.
  return {{{"QFROYAL", "ROYAL FLUSH", r0},
           {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", r1},
           {"4_OF_A_KIND", "FOUR OF A KIND", r2},
           {"FULL_HOUSE", "FULL HOUSE", r3},
           {"FLUSH", "FLUSH", r4},
           {"STRAIGHT", "STRAIGHT", r5},
           {"3_OF_A_KIND", "THREE OF A KIND", r6},
           {"2_PAIRS", "2 PAIRS", r7},
           {"JACK_OR_BETTER", "JACKS OR BETTER", r8}}};
}

// Row 3 is the full house, so pay_table_reward(VariantId::JACK_OR_BETTER, 3) gives 9 for one coin.
constexpr auto JACK_OR_BETTER = nine_rows(250, 50, 25, 9, 6, 4, 3, 2, 1);
// Equal to JACK_OR_BETTER in every pay but a separate array, so a change to one table leaves the
// other as it was.
constexpr auto LUCKY_CLOVER_GAME = nine_rows(250, 50, 25, 9, 6, 4, 3, 2, 1);
// Rows 1 to 8 are five times those of JACK_OR_BETTER, for example 9 * 5 = 45 for the full house.
// The top row breaks the pattern at twenty times, 250 * 20 = 5000.
constexpr auto TOURNAMENT = nine_rows(5000, 250, 125, 45, 30, 20, 15, 10, 5);
// Full house, flush and straight all pay 8, so the pay alone does not tell which of them won; the
// row number does. Two pairs pay 1, the same as the lowest row.
constexpr auto ALL_AMERICAN_POKER = nine_rows(250, 200, 35, 8, 8, 8, 3, 1, 1);

// Not made by nine_rows because the last name reads "JACK OR BETTER", where the builder writes
// "JACKS OR BETTER". Four of a kind pays 80 from row 2, more than the 50 of the straight flush
// above it, so sorting by pay would change the row numbers.
constexpr std::array<PayRowData, 9> BONUS_DELUXE = {{{"QFROYAL", "ROYAL FLUSH", 800},
                                                     {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 50},
                                                     {"4_OF_A_KIND", "FOUR OF A KIND", 80},
                                                     {"FULL_HOUSE", "FULL HOUSE", 9},
                                                     {"FLUSH", "FLUSH", 5},
                                                     {"STRAIGHT", "STRAIGHT", 4},
                                                     {"3_OF_A_KIND", "THREE OF A KIND", 3},
                                                     {"2_PAIRS", "2 PAIRS", 1},
                                                     {"JACK_OR_BETTER", "JACK OR BETTER", 1}}};

// The last row needs its own reference and name, which nine_rows fixes to jacks. Compared with
// JACK_OR_BETTER, only the full house (6 against 9) and the flush (5 against 6) pay less.
constexpr std::array<PayRowData, 9> TEN_OR_BETTER = {{{"QFROYAL", "ROYAL FLUSH", 250},
                                                      {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 50},
                                                      {"4_OF_A_KIND", "FOUR OF A KIND", 25},
                                                      {"FULL_HOUSE", "FULL HOUSE", 6},
                                                      {"FLUSH", "FLUSH", 5},
                                                      {"STRAIGHT", "STRAIGHT", 4},
                                                      {"3_OF_A_KIND", "THREE OF A KIND", 3},
                                                      {"2_PAIRS", "2 PAIRS", 2},
                                                      {"TEN_OR_BETTER", "TEN OR BETTER", 1}}};

// Eleven-row bonus tables of WHITE_HOT_ACES, ULTRA_BONUS, BONUS_POKER, DOUBLE_BONUS_POKER.
constexpr std::array<PayRowData, 11> bonus_rows(int32_t r0, int32_t r2, int32_t r3, int32_t r4, int32_t r5, int32_t r6,
                                                int32_t r7, int32_t r8, int32_t r9) {
  // Nine parameters fill eleven rows. Each number is the row it pays, so r1 and r10 are absent:
  // the straight flush is fixed at 50 and the lowest pair at 1. Four of a kind takes rows 2 to 4
  // by rank, so four kings pay r4 and four 3s pay r3.
  return {{{"QFROYAL", "ROYAL FLUSH", r0},
           {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 50},
           {"4_ACES", "FOUR ACES", r2},
           {"4_2s_3s_4s", "FOUR 2s,3s,4s", r3},
           {"4_5s_thru_kings", "FOUR 5s THRU KINGS", r4},
           {"FULL_HOUSE", "FULL HOUSE", r5},
           {"FLUSH", "FLUSH", r6},
           {"STRAIGHT", "STRAIGHT", r7},
           {"3_OF_A_KIND", "3 OF A KIND", r8},
           {"2_PAIRS", "TWO PAIRS", r9},
           {"JACK_OR_BETTER", "JACKS OR BETTER", 1}}};
}

// Four aces pay 240, four 2s, 3s or 4s half of that, and the remaining ranks 50. The full house at
// 7 is the lowest of the four tables made by this builder.
constexpr auto WHITE_HOT_ACES = bonus_rows(250, 240, 120, 50, 7, 5, 4, 3, 1);
// The only table of this builder with 800 in row 0, and the only one where three of a kind pays 2
// instead of 3.
constexpr auto ULTRA_BONUS = bonus_rows(800, 400, 160, 50, 8, 5, 4, 2, 1);
// Two pairs pay 2 here and 1 in the other three tables of this builder, while each four of a kind
// row has its lowest pay here.
constexpr auto BONUS_POKER = bonus_rows(250, 80, 40, 25, 8, 5, 4, 3, 2);
// The three four of a kind rows are exactly twice those of BONUS_POKER: 160, 80 and 50 against 80,
// 40 and 25. Two pairs drop from 2 to 1.
constexpr auto DOUBLE_BONUS_POKER = bonus_rows(250, 160, 80, 50, 9, 6, 5, 3, 1);

// Three of a kind is split in two: three aces take row 7 for 6, other ranks row 8 for 3. Three
// aces also fit the general description of row 8, so the narrower row has to be tried first. Row 7
// pays more than the straight in row 6 (6 against 5), and four aces more than the straight flush
// (200 against 100).
constexpr std::array<PayRowData, 11> NEVADA_BONUS = {{{"QFROYAL", "ROYAL FLUSH", 800},
                                                      {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 100},
                                                      {"FOUR_ACES", "FOUR ACES", 200},
                                                      {"4_of_kind", "FOUR OF A KIND", 25},
                                                      {"FULL_HOUSE", "FULL HOUSE", 11},
                                                      {"FLUSH", "FLUSH", 8},
                                                      {"STRAIGHT", "STRAIGHT", 5},
                                                      {"3_ACES", "3 ACES", 6},
                                                      {"3_OF_A_KIND", "3 OF A KIND (other)", 3},
                                                      {"2_PAIRS", "TWO PAIRS", 1},
                                                      {"JACK_OR_BETTER", "JACKS OR BETTER", 1}}};

// Four aces or eights stand above the straight flush, which is therefore row 2 here and row 1 in
// the other tables without wild cards. A fixed row number for a hand does not carry over between
// tables. Row 2 and the four sevens in row 3 both pay 50, so only the row tells them apart.
constexpr std::array<PayRowData, 11> ACES_AND_EIGHTS = {{{"QFROYAL", "ROYAL FLUSH", 250},
                                                         {"4_ACES_or_EIGHTS", "4 ACES / EIGHTS", 80},
                                                         {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 50},
                                                         {"4_SEVENS", "FOUR 7s", 50},
                                                         {"4_of_kind", "FOUR OF A KIND", 25},
                                                         {"FULL_HOUSE", "FULL HOUSE", 8},
                                                         {"FLUSH", "FLUSH", 5},
                                                         {"STRAIGHT", "STRAIGHT", 4},
                                                         {"3_OF_A_KIND", "3 OF A KIND", 3},
                                                         {"2_PAIRS", "TWO PAIRS", 2},
                                                         {"JACK_OR_BETTER", "JACKS OR BETTER", 1}}};

// Twelve rows, because jacks to kings are split off from the lower ranks that bonus_rows keeps
// together. Four queens pay 120 from row 3, four 3s pay 80 from row 4 and four 9s pay 50 from row
// 5, which moves the full house down to row 6.
constexpr std::array<PayRowData, 12> SUPER_DOUBLE_BONUS = {{{"QFROYAL", "ROYAL FLUSH", 250},
                                                            {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 80},
                                                            {"4_aces", "FOUR ACES", 160},
                                                            {"4_jacks_to_kings", "FOUR JACKS TO KINGS", 120},
                                                            {"4_2s_3s_4s", "FOUR 2s,3s,4s", 80},
                                                            {"4_5s_thru_tens", "FOUR 5s THRU 10", 50},
                                                            {"FULL_HOUSE", "FULL HOUSE", 9},
                                                            {"FLUSH", "FLUSH", 5},
                                                            {"STRAIGHT", "STRAIGHT", 4},
                                                            {"3_OF_A_KIND", "3 OF A KIND", 3},
                                                            {"2_PAIRS", "TWO PAIRS", 1},
                                                            {"JACK_OR_BETTER", "JACKS OR BETTER", 1}}};

// Every reference is null, and pay_table_rows turns that into an absent ref_reward, so rows of
// this table can be identified only by position or name. Four of a kind is split into aces, jacks
// to kings, and 2s to 10s.
constexpr std::array<PayRowData, 11> ACES_AND_FACES = {{{nullptr, "ROYAL FLUSH", 800},
                                                        {nullptr, "STRAIGHT FLUSH", 50},
                                                        {nullptr, "FOUR ACES", 80},
                                                        {nullptr, "FOUR JACKS, QUEENS or KINGS", 40},
                                                        {nullptr, "FOUR 2s THRU 10s", 25},
                                                        {nullptr, "FULL HOUSE", 8},
                                                        {nullptr, "FLUSH", 5},
                                                        {nullptr, "STRAIGHT", 4},
                                                        {nullptr, "3 OF A KIND", 3},
                                                        {nullptr, "TWO PAIRS", 2},
                                                        {nullptr, "JACKS OR BETTER", 1}}};

// Rows 2 and 3 depend on the fifth card as well as on the rank of the four. Four aces with a 3 pay
// 400 from row 2, but with a 9 they pay 160 from row 4. The first hand fits both rows, so the row
// with the fifth card must be tested before the plain one. The references are null here too.
constexpr std::array<PayRowData, 13> DOUBLE_DOUBLE_BONUS = {{{nullptr, "ROYAL FLUSH", 800},
                                                             {nullptr, "STRAIGHT FLUSH", 50},
                                                             {nullptr, "FOUR ACES WITH ANY 2,3,4", 400},
                                                             {nullptr, "FOUR 2s, 3s, 4s W/ ANY A,2,3,4", 180},
                                                             {nullptr, "FOUR ACES", 160},
                                                             {nullptr, "FOUR 2s,3s,4s", 80},
                                                             {nullptr, "FOUR 5s THRU KINGS", 50},
                                                             {nullptr, "FULL HOUSE", 9},
                                                             {nullptr, "FLUSH", 6},
                                                             {nullptr, "STRAIGHT", 4},
                                                             {nullptr, "3 OF A KIND", 3},
                                                             {nullptr, "TWO PAIRS", 1},
                                                             {nullptr, "JACKS OR BETTER", 1}}};

// The variant table gives this the same results family as DOUBLE_DOUBLE_BONUS, yet two more
// fifth-card rows shift the numbers: the full house is row 9 here and row 7 there. A row number
// therefore means something only together with its variant. Four aces pay 400 with a 2, 320 with a
// king and 160 with a 9. Rows 4 to 6 all pay 160 and differ only in name.
constexpr std::array<PayRowData, 15> SUPER_DOUBLE_DOUBLE_BONUS = {{{nullptr, "ROYAL FLUSH", 800},
                                                                   {nullptr, "STRAIGHT FLUSH", 50},
                                                                   {nullptr, "FOUR ACES WITH ANY 2,3,4", 400},
                                                                   {nullptr, "FOUR ACES WITH ANY J,Q,K", 320},
                                                                   {nullptr, "FOUR 2s, 3s, 4s W/ ANY A,2,3,4", 160},
                                                                   {nullptr, "FOUR Js, Q3s, Ks W/ ANY J,Q,K,A", 160},
                                                                   {nullptr, "FOUR ACES", 160},
                                                                   {nullptr, "FOUR 2s,3s,4s", 80},
                                                                   {nullptr, "FOUR 5s THRU KINGS", 50},
                                                                   {nullptr, "FULL HOUSE", 8},
                                                                   {nullptr, "FLUSH", 5},
                                                                   {nullptr, "STRAIGHT", 4},
                                                                   {nullptr, "3 OF A KIND", 3},
                                                                   {nullptr, "TWO PAIRS", 1},
                                                                   {nullptr, "JACKS OR BETTER", 1}}};

// Ten-row deuces tables of DEUCES_WILD and LOOSE_DEUCES.
constexpr std::array<PayRowData, 10> deuces_rows(int32_t four_deuces, int32_t straight_flush, int32_t four_kind) {
  // Only three pays vary between the tables built here. The royal flush appears twice: row 0
  // without wild cards for 800, row 2 with them for 25. HandResult ties its natural_royal mark,
  // the jackpot candidate, to row 0, so the two must not change places. No pair row exists; three
  // of a kind is the lowest win.
  return {{{"QFROYAL", "NATURAL ROYAL FLUSH", 800},
           {"4_DEUCES", "FOUR DEUCES", four_deuces},
           {"QFROYAL_WILD", "ROYAL FLUSH WITH WILDS", 25},
           {"5_OF_A_KIND", "FIVE OF A KIND", 15},
           {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", straight_flush},
           {"4_OF_A_KIND", "FOUR OF A KIND", four_kind},
           {"FULL_HOUSE", "FULL HOUSE", 3},
           {"FLUSH", "FLUSH", 2},
           {"STRAIGHT", "STRAIGHT", 2},
           {"3_OF_A_KIND", "THREE OF A KIND", 1}}};
}

// Four deuces pay 200, a straight flush 9 and four of a kind 5.
constexpr auto DEUCES_WILD = deuces_rows(200, 9, 5);
// Four deuces rise to 500, while the straight flush falls to 5 and four of a kind to 4, one step
// apart.
constexpr auto LOOSE_DEUCES = deuces_rows(500, 5, 4);

// Pays the same as DEUCES_WILD row by row, but row 1 names sevens, a text that deuces_rows does
// not let its caller choose. The order has to stay that of deuces_rows, since both belong to one
// results family in the variant table.
constexpr std::array<PayRowData, 10> SEVENS_WILD = {{{"QFROYAL", "NATURAL ROYAL FLUSH", 800},
                                                     {"4_SEVENS", "FOUR SEVENS", 200},
                                                     {"QFROYAL_WILD", "ROYAL FLUSH WITH WILDS", 25},
                                                     {"5_OF_A_KIND", "FIVE OF A KIND", 15},
                                                     {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 9},
                                                     {"4_OF_A_KIND", "FOUR OF A KIND", 5},
                                                     {"FULL_HOUSE", "FULL HOUSE", 3},
                                                     {"FLUSH", "FLUSH", 2},
                                                     {"STRAIGHT", "STRAIGHT", 2},
                                                     {"3_OF_A_KIND", "THREE OF A KIND", 1}}};

// Row 1 pays 400, more than the 250 of the natural royal flush above it. Four deuces with an ace
// fit row 1 and row 2 alike, so the ace must be looked for first; without it the pay is 200. Some
// references are spelled differently from those of deuces_rows, such as "4_OF_KIND" for
// "4_OF_A_KIND", so a text taken from one table may not be found in the other.
constexpr std::array<PayRowData, 12> SUPER_BONUS_DEUCES = {{{"QFROYAL", "NATURAL ROYAL FLUSH", 250},
                                                            {"4_DEUCES_W_ACE", "FOUR DEUCES W/ ACE", 400},
                                                            {"4_DEUCES", "FOUR DEUCES", 200},
                                                            {"5_OF_A_KIND_W_1_DEUCE", "FIVE OF A KIND W/ 1 DEUCE", 160},
                                                            {"WILD_ROYAL_FLUSH", "WILD ROYAL FLUSH", 25},
                                                            {"5_OF_A_KIND", "FOUR OF A KIND", 15},
                                                            {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 9},
                                                            {"4_OF_KIND", "4 OF A KIND", 4},
                                                            {"FULL_HOUSE", "FULL HOUSE", 3},
                                                            {"FLUSH", "FLUSH", 2},
                                                            {"STRAIGHT", "STRAIGHT", 2},
                                                            {"3_OF_KIND", "3 OF A KIND", 1}}};

// Eleven-row joker tables.
constexpr std::array<PayRowData, 11> joker_rows(int32_t five_kind, int32_t wild_royal, int32_t full_house,
                                                int32_t straight, const char* pair_ref, const char* pair_name) {
  // The lowest paying pair differs between the two joker tables, so its reference and name come in
  // as arguments. They are kept without copying the characters, so pass literals or other text
  // that lasts as long as the table. A royal flush with a joker belongs in row 2, never in row 0,
  // the natural one.
  return {{{"QFROYAL", "NATURAL ROYAL FLUSH", 800},
           {"5_OF_A_KIND", "FIVE OF A KIND", five_kind},
           {"QFROYAL_WILD", "ROYAL FLUSH WITH WILDS", wild_royal},
           {"STRAIGHT_FLUSH", "STRAIGHT FLUSH", 50},
           {"4_OF_A_KIND", "FOUR OF A KIND", 20},
           {"FULL_HOUSE", "FULL HOUSE", full_house},
           {"FLUSH", "FLUSH", 5},
           {"STRAIGHT", "STRAIGHT", straight},
           {"3_OF_A_KIND", "THREE OF A KIND", 2},
           {"2_PAIRS", "TWO PAIR", 1},
           {pair_ref, pair_name, 1}}};
}

// The arguments give 150 for five of a kind, 80 for a royal flush with wilds, 6 for a full house
// and 3 for a straight. The last row starts at a pair of kings.
constexpr auto JOKER_POKER = joker_rows(150, 80, 6, 3, "KINGS_OR_BETTER", "KINGS OR BETTER");
// A pair of kings wins nothing here, as the last row asks for aces. All four variable pays are
// higher than in JOKER_POKER: 200, 100, 8 and 4.
constexpr auto JOKER_WILD_ACES = joker_rows(200, 100, 8, 4, "ACES_OR_BETTER", "ACES OR BETTER");

}  // namespace engine::pay_rows
