// Wild-card and joker families. A wild card stands for whatever card makes the best-paying hand;
// the row, message and highlight are those of that hand. A natural royal needs five natural
// cards, and four wild deuces (or sevens) take their own row.
#include <array>

#include "engine/hand_results.h"
#include "engine/results_rows.h"
#include "engine/wild_evaluation.h"

namespace engine {

using namespace results_detail;

namespace {

// Row 0 is the natural royal, so 0 cannot mark a missing row; a negative value cannot clash with
// an index.
constexpr int32_t NO_ROW = -1;

// Takes the drought reset last so that it can be left out; RowOutcome itself has it before the
// statistic.
constexpr RowOutcome wild_row(std::string_view message, Banner banner, BigHandFlag flag, HandStat stat,
                              bool resets_drought = false) {
  return {message, banner, flag, resets_drought, stat};
}

constexpr RowOutcome WILD_FIVE = wild_row("FIVE OF A KIND!", Banner::PLAY_ANIM_event_four_of_kind,
                                          BigHandFlag::very_big, HandStat::GLB_STAT_5_OF_KIND_WILD, true);
constexpr RowOutcome WILD_STRAIGHT_FLUSH = wild_row("STRAIGHT FLUSH!", Banner::PLAY_ANIM_event_straight_flush,
                                                    BigHandFlag::very_big, HandStat::GLB_STAT_STRAIGHT_FLUSH_WILD);
constexpr RowOutcome WILD_FOUR = wild_row("FOUR OF A KIND!", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::big,
                                          HandStat::GLB_STAT_4_OF_KIND_WILD, true);
constexpr RowOutcome WILD_FULL_HOUSE =
    wild_row("FULL HOUSE!", Banner::PLAY_ANIM_event_full, BigHandFlag::big, HandStat::GLB_STAT_FULL_HOUSE_WILD);
constexpr RowOutcome WILD_FLUSH =
    wild_row("FLUSH!", Banner::PLAY_ANIM_event_flush, BigHandFlag::big, HandStat::GLB_STAT_FLUSH_WILD);
constexpr RowOutcome WILD_STRAIGHT =
    wild_row("STRAIGHT!", Banner::PLAY_ANIM_event_straight, BigHandFlag::none, HandStat::GLB_STAT_STRAIGHT_WILD);
constexpr RowOutcome WILD_THREE = wild_row("THREE OF A KIND!", Banner::PLAY_ANIM_event_threekind, BigHandFlag::none,
                                           HandStat::GLB_STAT_3_OF_KIND_WILD);
constexpr RowOutcome WILD_ROYAL_DEUCES = wild_row("ROYAL FLUSH WITH WILD!", Banner::PLAY_ANIM_event_royal_flush,
                                                  BigHandFlag::very_big, HandStat::GLB_STAT_ROY_FLUSH_WILD);
// Shared by the deuces and sevens families, which each put in their own message through
// with_message before use.
constexpr RowOutcome FOUR_WILD_CARDS_STAT =
    wild_row("", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, HandStat::GLB_STAT_4_DEUCES_WILD, true);

// A family's row for each kind of hand (NO_ROW when its table has none), with what the row shows.
struct WildRow {
  // The default keeps a kind that a family never sets out of best_row: the deuces tables have no
  // row for two pair or a high pair, so those hands lose.
  int32_t row = NO_ROW;
  RowOutcome outcome;
};
using WildRows = std::array<WildRow, WILD_HAND_COUNT>;

// Picks the best-paying kind the hand makes; on equal pay the higher row.
HandResult best_row(const WildShape& shape, const WildRows& rows, VariantId variant) {
  // Unlike the natural chains, this cannot stop at the first match: wild cards let one hand count
  // as several kinds, and which pays best depends on the variant. All kinds are compared by pay,
  // not by their order in WildHand.
  const WildRow* best = nullptr;
  int32_t best_reward = 0;
  for (int kind = 0; kind < WILD_HAND_COUNT; ++kind) {
    const WildRow& candidate = rows[kind];
    // The same index is used for the shape's flags and for the rows, so both arrays must follow
    // the order of WildHand.
    if (!shape.possible[kind] || candidate.row == NO_ROW) continue;
    const int32_t reward = pay_table_reward(variant, candidate.row);
    // The null test lets the first candidate in whatever it pays. After that, if rows 6 and 7 both
    // paid 3, row 6 would win, whichever was met first.
    if (best == nullptr || reward > best_reward || (reward == best_reward && candidate.row < best->row)) {
      best = &candidate;
      best_reward = reward;
    }
  }
  return best == nullptr ? lost_hand() : won_row(variant, best->row, best->outcome);
}

WildRow at(int32_t row, const RowOutcome& outcome) { return {row, outcome}; }

void set(WildRows& rows, WildHand kind, WildRow row) { rows[static_cast<size_t>(kind)] = row; }

// Works on a copy, so the shared constants keep their own message.
RowOutcome with_message(RowOutcome outcome, std::string_view message) {
  outcome.message = message;
  return outcome;
}

// Rows of RESULTS_GAMEPLAY_DEUCES_WILD (four wild cards aside).
const WildRows& deuces_wild_rows() {
  // Built once on the first call and then shared by reference. Row 1 is left out on purpose:
  // results_deuces_wild awards it before best_row is asked.
  static const WildRows rows = [] {
    WildRows r{};
    set(r, WildHand::natural_royal, at(0, royal_row("NATURAL STRAIGHT FLUSH ROYAL")));
    set(r, WildHand::wild_royal, at(2, WILD_ROYAL_DEUCES));
    set(r, WildHand::five_of_a_kind, at(3, WILD_FIVE));
    set(r, WildHand::straight_flush, at(4, WILD_STRAIGHT_FLUSH));
    set(r, WildHand::four_of_a_kind, at(5, WILD_FOUR));
    set(r, WildHand::full_house, at(6, WILD_FULL_HOUSE));
    set(r, WildHand::flush, at(7, WILD_FLUSH));
    set(r, WildHand::straight, at(8, WILD_STRAIGHT));
    set(r, WildHand::three_of_a_kind, at(9, WILD_THREE));
    return r;
  }();
  return rows;
}

// Rows of RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES (four deuces aside). Four of a rank with one deuce
// has a row of its own; a five of a kind made with more deuces takes the plain five-of-a-kind row.
const WildRows& super_bonus_deuces_rows(bool one_deuce) {
  // The two versions differ only in the five of a kind: row 3 with exactly one deuce, row 5
  // otherwise. Rows 1 and 2 belong to the four-deuce hands and are awarded by the caller.
  auto build = [](bool single) {
    WildRows r{};
    set(r, WildHand::natural_royal, at(0, royal_row("NATURAL STRAIGHT FLUSH ROYAL")));
    if (single) {
      set(r, WildHand::five_of_a_kind, at(3, with_message(WILD_FIVE, "FIVE OF A KIND W/ 1 DEUCE!")));
    } else {
      set(r, WildHand::five_of_a_kind, at(5, WILD_FIVE));
    }
    set(r, WildHand::wild_royal, at(4, WILD_ROYAL_DEUCES));
    set(r, WildHand::straight_flush, at(6, WILD_STRAIGHT_FLUSH));
    set(r, WildHand::four_of_a_kind, at(7, WILD_FOUR));
    set(r, WildHand::full_house, at(8, WILD_FULL_HOUSE));
    set(r, WildHand::flush, at(9, WILD_FLUSH));
    set(r, WildHand::straight, at(10, WILD_STRAIGHT));
    set(r, WildHand::three_of_a_kind, at(11, WILD_THREE));
    return r;
  };
  static const WildRows single = build(true);
  static const WildRows several = build(false);
  return one_deuce ? single : several;
}

// Rows of RESULTS_GAMEPLAY_JOKER_POKER; the paying pair differs by variant.
const WildRows& joker_rows(bool aces_only) {
  // The flag changes only the message of the pair row. Which pairs count is settled by the mask
  // results_joker_poker passes to analyse_wild_hand, so the two must be chosen from the same
  // condition.
  auto build = [](bool aces) {
    WildRows r{};
    set(r, WildHand::natural_royal, at(0, royal_row("NATURAL ROYAL FLUSH!")));
    set(r, WildHand::five_of_a_kind, at(1, WILD_FIVE));
    set(r, WildHand::wild_royal, at(2, with_message(WILD_ROYAL_DEUCES, "WILD ROYAL FLUSH !")));
    set(r, WildHand::straight_flush, at(3, WILD_STRAIGHT_FLUSH));
    set(r, WildHand::four_of_a_kind, at(4, WILD_FOUR));
    set(r, WildHand::full_house, at(5, WILD_FULL_HOUSE));
    set(r, WildHand::flush, at(6, WILD_FLUSH));
    set(r, WildHand::straight, at(7, WILD_STRAIGHT));
    set(r, WildHand::three_of_a_kind, at(8, WILD_THREE));
    set(r, WildHand::two_pair, at(9, TWO_PAIR_ROW));
    set(r, WildHand::high_pair, at(10, pair_row(aces ? "ACES OR BETTER!" : "KINGS OR BETTER!")));
    return r;
  };
  static const WildRows kings = build(false);
  static const WildRows aces = build(true);
  return aces_only ? aces : kings;
}

}  // namespace

HandResult results_deuces_wild(const HandSlots& hand, VariantId variant) {
  // The last argument is the mask of paying pair ranks; 0 fits a table without a pair row.
  const WildShape shape = analyse_wild_hand(hand, wild_rank(variant), 0);
  // Has to come before best_row. Four wild cards with a king, for instance, also make five kings,
  // and best_row would book that on row 3 since row 1 is not among its rows.
  if (shape.wild_count == 4) {
    const auto message = variant == VariantId::SEVENS_WILD ? "FOUR SEVENS!" : "FOUR DEUCES!";
    return won_row(variant, 1, with_message(FOUR_WILD_CARDS_STAT, message));
  }
  return best_row(shape, deuces_wild_rows(), variant);
}

HandResult results_super_bonus_deuces(const HandSlots& hand, VariantId variant) {
  const WildShape shape = analyse_wild_hand(hand, 2, 0);
  if (shape.wild_count == 4) {
    // Four of the five cards are deuces, so at most one natural ace is left. With it the hand
    // takes row 1, with any other card row 2.
    if (shape.natural_aces == 1)
      return won_row(variant, 1, with_message(FOUR_WILD_CARDS_STAT, "FOUR DEUCES WITH ACE!"));
    return won_row(variant, 2, with_message(FOUR_WILD_CARDS_STAT, "FOUR DEUCES !"));
  }
  // Exactly one deuce selects the table with the special five of a kind; none, two or three deuces
  // use the other.
  return best_row(shape, super_bonus_deuces_rows(shape.wild_count == 1), variant);
}

HandResult results_joker_poker(const HandSlots& hand, VariantId variant) {
  const bool aces_only = variant == VariantId::JOKER_WILD_ACES;
  // One bit for each rank whose pair pays: aces alone in the aces variant, aces and kings in the
  // others. A pair of kings is thus a lost hand in the first and row 10 in the second.
  const uint32_t paying = aces_only ? pair_rank_bit(ACE_RANK) : pair_rank_bit(ACE_RANK) | pair_rank_bit(KING_RANK);
  return best_row(analyse_wild_hand(hand, JOKER_RANK, paying), joker_rows(aces_only), variant);
}

}  // namespace engine
