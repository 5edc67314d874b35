// Chains of the natural-card families: the hands are tested from the top of the pay table down
// and the first test that holds decides.
#include <initializer_list>

#include "engine/hand_results.h"
#include "engine/results_rows.h"

namespace engine {

using namespace results_detail;

namespace {

// An ace-high straight flush also passes straight_flush, so each chain tests this one first; the
// other way round a royal would be paid as row 1.
bool royal(const DetectorResults& d) { return d.flush && d.straight.ace_high; }
bool straight_flush(const DetectorResults& d) { return d.flush && d.straight.present; }
// Both ends of the range are inclusive. The rank is read only once found is set, so a hand without
// four of a kind fails whatever its rank field holds.
bool four_of(const DetectorResults& d, int32_t low, int32_t high) {
  return d.four_of_a_kind.found && d.four_of_a_kind.rank >= low && d.four_of_a_kind.rank <= high;
}
bool four_aces(const DetectorResults& d) { return four_of(d, ACE_RANK, ACE_RANK); }
// It does not check that there is a four of a kind. Each caller puts four_aces or four_of in front
// of it with &&, so the kicker is read only when the four exists; keep that order in new rows.
bool kicker_in(const DetectorResults& d, std::initializer_list<int32_t> ranks) {
  for (int32_t rank : ranks) {
    if (d.four_of_a_kind.kicker == rank) return true;
  }
  return false;
}
bool two_pair(const DetectorResults& d) { return d.pairs.count > 1; }
// One pair of the rank `lowest` or above, or of aces. No pair group: no pair rank to compare.
bool high_pair(const DetectorResults& d, int32_t lowest) {
  const auto rank = d.pairs.single_rank();
  // Aces need their own test because the lower limit does not cover them. With lowest 11, a pair
  // of jacks, queens, kings or aces pays; with 10, a pair of tens does too.
  return rank && (*rank >= lowest || *rank == ACE_RANK);
}

// The tail shared by every natural chain after its four-of-a-kind rows.
HandResult lower_rows(const DetectorResults& d, VariantId v, int32_t first_row, std::string_view pair_message,
                      int32_t pair_lowest = 11) {
  // The six rows from full house to paying pair must lie next to each other in the variant's
  // table, with first_row at the full house: first_row 3 gives rows 3 to 8. Callers have already
  // ruled out royals, straight flushes and the fours, so a flush or straight that gets here is a
  // plain one. The full house stays ahead of the three of a kind it contains.
  if (d.full_house) return won_row(v, first_row, FULL_HOUSE_ROW);
  if (d.flush) return won_row(v, first_row + 1, FLUSH_ROW);
  if (d.straight.present) return won_row(v, first_row + 2, STRAIGHT_ROW);
  if (d.three_of_a_kind.found) return won_row(v, first_row + 3, three_row());
  if (two_pair(d)) return won_row(v, first_row + 4, TWO_PAIR_ROW);
  if (high_pair(d, pair_lowest)) return won_row(v, first_row + 5, pair_row(pair_message));
  return lost_hand();
}

// The row numbers index the pay table of `v`, so a variant may use this chain only if its table
// has the nine rows in this order: 0 to 2 here and 3 to 8 from lower_rows.
HandResult classic_chain(const DetectorResults& d, VariantId v, std::string_view pair_message, int32_t pair_lowest) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  if (d.four_of_a_kind.found) return won_row(v, 2, four_row("FOUR OF A KIND!"));
  return lower_rows(d, v, 3, pair_message, pair_lowest);
}

}  // namespace

HandResult results_classic(const DetectorResults& d, VariantId variant) {
  return classic_chain(d, variant, "JACKS OR BETTER!", 11);
}

// Only the pair limit and its message differ from results_classic: a pair of tens wins row 8 here
// and is a lost hand there.
HandResult results_ten_or_better(const DetectorResults& d, VariantId variant) {
  return classic_chain(d, variant, "TEN OR BETTER!", 10);
}

// Aces, 2 to 4 and 5 to king do not overlap and together take every four of a kind, so none
// reaches lower_rows. The full house is then row 5 and the paying pair row 10.
HandResult results_white_hot_aces(const DetectorResults& d, VariantId v) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  if (four_aces(d)) return won_row(v, 2, four_row("FOUR ACES!"));
  if (four_of(d, 2, 4)) return won_row(v, 3, four_row("FOUR 2S, 3S, 4S!"));
  if (four_of(d, 5, KING_RANK)) return won_row(v, 4, four_row("FOUR ACES 5s THRU KINGS!"));
  return lower_rows(d, v, 5, "JACKS OR BETTER");
}

// Serves two tables that differ by two extra kicker rows. In the longer one, four aces with a king
// take row 3 and four jacks with an ace row 5; in the shorter one the same hands fall through to
// the plain rows 4 and 6.
HandResult results_double_double_bonus(const DetectorResults& d, VariantId v) {
  const bool super = v == VariantId::SUPER_DOUBLE_DOUBLE_BONUS;
  // The longer table puts the rows from "FOUR ACES" on two places further down.
  const int32_t shift = super ? 2 : 0;
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  // The kicker rows have to come before the plain fours below, which accept the same ranks with
  // any fifth card. Four 3s with an ace take row 3, or row 4 in the longer table; with a 9 they
  // fall to the plain row 5, or 7.
  if (four_aces(d) && kicker_in(d, {2, 3, 4})) return won_row(v, 2, four_row("FOUR ACES W/ any 2,3,4!"));
  if (super && four_aces(d) && kicker_in(d, {11, 12, 13})) return won_row(v, 3, four_row("FOUR ACES W/ any J,Q,K!"));
  if (four_of(d, 2, 4) && kicker_in(d, {1, 2, 3, 4}))
    return won_row(v, super ? 4 : 3, four_row("FOUR 2s,3s,4s W/ any A,2,3,4!"));
  if (super && four_of(d, 11, 13) && kicker_in(d, {11, 12, 13, 1}))
    return won_row(v, 5, four_row("FOUR Js,Qs,Ks W/ any J,Q,K,A!"));
  if (four_aces(d)) return won_row(v, 4 + shift, four_row("FOUR ACES!"));
  if (four_of(d, 2, 4)) return won_row(v, 5 + shift, four_row("FOUR 2S, 3S, 4S!"));
  if (four_of(d, 5, KING_RANK)) return won_row(v, 6 + shift, four_row("FOUR 5s THRU KINGS!"));
  // The full house is row 7 in the shorter table and row 9 in the longer one, which puts the
  // paying pair at 12 or 14.
  return lower_rows(d, v, 7 + shift, "JACKS OR BETTER");
}

HandResult results_aces_and_faces(const DetectorResults& d, VariantId v) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  if (four_aces(d)) return won_row(v, 2, four_row("FOUR ACES!"));
  // Face cards pay on a row of their own above the fours of 2 to 10, so the two ranges must stay
  // disjoint and meet between 10 and 11.
  if (four_of(d, 11, 13)) return won_row(v, 3, four_row("FOUR JACKS, QUEENS or KINGS!"));
  if (four_of(d, 2, 10)) return won_row(v, 4, four_row("FOUR 2s THRU TENS!"));
  return lower_rows(d, v, 5, "JACKS OR BETTER");
}

// Fours are split into four bands: aces, jack to king, 2 to 4 and 5 to 10. That is one band more
// than in results_aces_and_faces, so lower_rows starts at 6 instead of 5.
HandResult results_super_double_bonus(const DetectorResults& d, VariantId v) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  if (four_aces(d)) return won_row(v, 2, four_row("FOUR ACES!"));
  if (four_of(d, 11, 13)) return won_row(v, 3, four_row("FOUR JACKS TO KINGS"));
  if (four_of(d, 2, 4)) return won_row(v, 4, four_row("FOUR 2S, 3S, 4S!"));
  if (four_of(d, 5, 10)) return won_row(v, 5, four_row("FOUR ACES 5s THRU TENS!"));
  return lower_rows(d, v, 6, "JACKS OR BETTER");
}

// Written out in full because three aces have a row between the straight and the ordinary three of
// a kind. That breaks the run of rows lower_rows counts on: two pair is row 9 here, five after the
// full house instead of four.
HandResult results_nevada_bonus(const DetectorResults& d, VariantId v) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  if (straight_flush(d)) return won_row(v, 1, STRAIGHT_FLUSH_ROW);
  if (four_aces(d)) return won_row(v, 2, four_row("FOUR ACES!"));
  if (d.four_of_a_kind.found) return won_row(v, 3, four_row("FOUR OF KIND (other)"));
  if (d.full_house) return won_row(v, 4, FULL_HOUSE_ROW);
  if (d.flush) return won_row(v, 5, FLUSH_ROW);
  if (d.straight.present) return won_row(v, 6, STRAIGHT_ROW);
  // Must stay ahead of the general test on the next line, which three aces would also pass and so
  // be booked on row 8.
  if (d.three_of_a_kind.found && d.three_of_a_kind.rank == ACE_RANK) return won_row(v, 7, three_row("THREE ACES!"));
  if (d.three_of_a_kind.found) return won_row(v, 8, three_row());
  if (two_pair(d)) return won_row(v, 9, TWO_PAIR_ROW);
  if (high_pair(d, 11)) return won_row(v, 10, pair_row("JACKS OR BETTER"));
  return lost_hand();
}

HandResult results_aces_and_eights(const DetectorResults& d, VariantId v) {
  if (royal(d)) return won_row(v, 0, royal_row("STRAIGHT FLUSH ROYAL!"));
  // Fours of aces and of eights share row 1, above the straight flush on row 2, so this test
  // precedes it as the table does. The false turns off resets_drought for this row; the sevens and
  // the other fours below keep it on.
  if (four_aces(d) || four_of(d, 8, 8)) return won_row(v, 1, four_row("FOUR ACES / EIGHTS!", false));
  if (straight_flush(d)) return won_row(v, 2, STRAIGHT_FLUSH_ROW);
  if (four_of(d, 7, 7)) return won_row(v, 3, four_row("FOUR SEVENS!"));
  if (d.four_of_a_kind.found) return won_row(v, 4, four_row("FOUR OF KIND (other)"));
  return lower_rows(d, v, 5, "JACKS OR BETTER");
}

// The row, message and statistic are those of the classic chain, while the pay and name come from
// this variant's own table, which must therefore keep the classic row order. Only the big-hand
// flag and the drought reset are taken away afterwards.
HandResult results_lucky_clover(const DetectorResults& d, VariantId variant) {
  HandResult result = results_classic(d, variant);
  result.flag = BigHandFlag::none;
  result.resets_drought = false;
  return result;
}

// Unlike results_lucky_clover, this leaves resets_drought alone, so a four of a kind still carries
// it.
HandResult results_tournament(const DetectorResults& d, VariantId variant) {
  HandResult result = results_classic(d, variant);
  result.flag = BigHandFlag::none;
  return result;
}

}  // namespace engine
