/*
 * Turns a decided row of a pay table into the HandResult that the evaluation chains return. A
 * chain picks a row index and a RowOutcome, and won_row joins them with the pay and name it looks
 * up for the variant. The constants and small builders give the outcomes of the natural hands;
 * builders are used where the message varies between families. The index and the outcome are
 * passed separately, so the caller has to keep them in step.
 */
#pragma once
// Shared pieces of the results families: what a won row shows and books.
#include "engine/hand_results.h"
#include "engine/pay_tables.h"

namespace engine::results_detail {

// The message is a view that owns no text, so it must point at storage that outlives the result,
// as string literals do.
struct RowOutcome {
  std::string_view message;
  Banner banner = Banner::none;
  BigHandFlag flag = BigHandFlag::none;
  bool resets_drought = false;
  HandStat stat = HandStat::none;
};

inline HandResult won_row(VariantId variant, int32_t row, const RowOutcome& outcome) {
  HandResult result;
  result.win = true;
  result.row = row;
  result.message = outcome.message;
  result.banner = outcome.banner;
  result.flag = outcome.flag;
  result.resets_drought = outcome.resets_drought;
  result.stat = outcome.stat;
  // Holds only because the chains and wild tables keep row 0 for the natural royal; a table with
  // another hand on top would set it wrongly.
  result.natural_royal = row == 0;
  // The pay is for one coin, not for the stake. A row outside the table yields 0 and an empty name
  // rather than an error, so a wrong index shows up as a win that pays nothing.
  result.reward = pay_table_reward(variant, row);
  result.name_reward = pay_table_name(variant, row);
  return result;
}

inline HandResult lost_hand() { return {}; }

// Rows of the natural-card chains.
constexpr RowOutcome royal_row(std::string_view message) {
  return {message, Banner::PLAY_ANIM_event_royal_flush, BigHandFlag::none, false,
          HandStat::GLB_STAT_NAT_ROY_FLUSH_CLASSIC};
}
constexpr RowOutcome STRAIGHT_FLUSH_ROW = {"STRAIGHT FLUSH!", Banner::PLAY_ANIM_event_straight_flush,
                                           BigHandFlag::very_big, false, HandStat::GLB_STAT_STRAIGHT_FLUSH_CLASSIC};
// Fours reset the drought unless the caller says otherwise, as results_aces_and_eights does for
// its shared row.
constexpr RowOutcome four_row(std::string_view message, bool resets_drought = true) {
  return {message, Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, resets_drought,
          HandStat::GLB_STAT_4_OF_KIND_CLASSIC};
}
constexpr RowOutcome FULL_HOUSE_ROW = {"FULL HOUSE!", Banner::PLAY_ANIM_event_full, BigHandFlag::very_big, false,
                                       HandStat::GLB_STAT_FULL_HOUSE_CLASSIC};
constexpr RowOutcome FLUSH_ROW = {"FLUSH!", Banner::PLAY_ANIM_event_flush, BigHandFlag::very_big, false,
                                  HandStat::GLB_STAT_FLUSH_CLASSIC};
constexpr RowOutcome STRAIGHT_ROW = {"STRAIGHT!", Banner::PLAY_ANIM_event_straight, BigHandFlag::big, false,
                                     HandStat::GLB_STAT_STRAIGHT_CLASSIC};
constexpr RowOutcome three_row(std::string_view message = "THREE OF A KIND!") {
  return {message, Banner::PLAY_ANIM_event_threekind, BigHandFlag::none, false, HandStat::GLB_STAT_3_OF_KIND_CLASSIC};
}
constexpr RowOutcome TWO_PAIR_ROW = {"DOUBLE PAIR!", Banner::PLAY_ANIM_event_two_pair, BigHandFlag::none, false,
                                     HandStat::GLB_STAT_2_PAIR_CLASSIC};
// The joker tables use this and TWO_PAIR_ROW as well, so their pairs are booked under the classic
// statistics.
constexpr RowOutcome pair_row(std::string_view message) {
  return {message, Banner::PLAY_ANIM_event_pair, BigHandFlag::none, false, HandStat::GLB_STAT_PAIR_CLASSIC};
}

}  // namespace engine::results_detail
