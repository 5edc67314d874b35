/*
 * Pins how hands with wild cards are read and paid in six variants. Hands in short notation are
 * parsed and evaluated for a variant, and the outcome is compared with the expected pay-table row,
 * announcement and pay. The first tests pass whole tables of cases through one shared checker,
 * while the last two call the evaluator directly for the row or for the data that goes with a win.
 * Row numbers belong to a variant, so the same hand can land on different rows, and -1 with an
 * empty text and zero pay stands for a losing hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hand_results.h"
#include "engine/pay_tables.h"
#include "hand_notation.h"
#include "result_cases.h"

namespace engine {
namespace {

using test_support::parse_hand;

using test_support::ResultCase;

// The result names its row as the pay table does.
void check_cases(const std::vector<ResultCase>& cases) {
  // The case stores the announced text, which can differ from the table's own name for the row.
  // The name is therefore looked up by variant and row instead of being read from the case.
  test_support::check_result_cases(cases, [](const ResultCase& c, const HandResult& result) {
    EXPECT_EQ(result.name_reward, pay_table_name(c.variant, c.row));
  });
}

// Twos are wild in DW, LD and SB, sevens in SW, and the X cards in JP and JA.
constexpr auto DW = VariantId::DEUCES_WILD;
constexpr auto LD = VariantId::LOOSE_DEUCES;
constexpr auto SW = VariantId::SEVENS_WILD;
constexpr auto SB = VariantId::SUPER_BONUS_DEUCES;
constexpr auto JP = VariantId::JOKER_POKER;
constexpr auto JA = VariantId::JOKER_WILD_ACES;

TEST(WildResults, DeucesAndSevens) {
  // Several rows come in pairs that differ in one detail. With two deuces, Js Qs Ks is a wild
  // royal paying 25, but Jh in place of Js leaves a straight paying 2. Three deuces with 5c 8c
  // count as a straight flush for 9, the deuces filling the gaps in clubs, and not as four of a
  // kind for 5. In SW a two is an ordinary card, so 2s 2h with 7d makes three of a kind.
  check_cases({
      {DW, "Ts Js Qs Ks As", 0, "NATURAL STRAIGHT FLUSH ROYAL", 800},
      {DW, "2s 2h 2d 2c Kh", 1, "FOUR DEUCES!", 200},
      {LD, "2s 2h 2d 2c Kh", 1, "FOUR DEUCES!", 500},
      {DW, "2h 2c Js Qs Ks", 2, "ROYAL FLUSH WITH WILD!", 25},
      {DW, "2h 2c Jh Qs Ks", 8, "STRAIGHT!", 2},
      {DW, "Ks Kh Kd Kc 2s", 3, "FIVE OF A KIND!", 15},
      {DW, "Ks Kh Kd 2c 2s", 3, "FIVE OF A KIND!", 15},
      {DW, "As 3s 4s 5s 2s", 4, "STRAIGHT FLUSH!", 9},
      {LD, "As 3s 4s 5s 2s", 4, "STRAIGHT FLUSH!", 5},
      {DW, "2s 2h 2d 5c 8c", 4, "STRAIGHT FLUSH!", 9},
      {DW, "Ks Kh 2d 2c 5s", 5, "FOUR OF A KIND!", 5},
      {DW, "Ks Kh Kd 5c 2s", 5, "FOUR OF A KIND!", 5},
      {DW, "Ks Kh 5d 5c 2s", 6, "FULL HOUSE!", 3},
      {DW, "3s 8s Js Ks 2h", 7, "FLUSH!", 2},
      {DW, "2s 2h Jd Qc Ks", 8, "STRAIGHT!", 2},
      {DW, "2s 9h Jd Qc Ks", 8, "STRAIGHT!", 2},
      {DW, "2s 3h 4d 5c 7s", 8, "STRAIGHT!", 2},
      {DW, "As 2h 3d 4c 5s", 8, "STRAIGHT!", 2},
      {DW, "Ks Kh 5d 8c 2s", 9, "THREE OF A KIND!", 1},
      {DW, "2s 2h 3d 8c Ks", 9, "THREE OF A KIND!", 1},
      // A natural pair or two pair without a wild card wins nothing here.
      {DW, "As Ah 3d 8c Ks", -1, "", 0},
      {DW, "As Ah 3d 3c Ks", -1, "", 0},
      {DW, "Qs Qh Jd Jc 5s", -1, "", 0},
      {DW, "Qs Kh 3d 4c 2s", -1, "", 0},
      {SW, "7s 7h 7d 7c 2h", 1, "FOUR SEVENS!", 200},
      {SW, "7s 7h Jd Qc Ks", 8, "STRAIGHT!", 2},
      {SW, "Th Jh Qh Kh Ah", 0, "NATURAL STRAIGHT FLUSH ROYAL", 800},
      {SW, "4s 5h 6d 7c 9s", -1, "", 0},
      {SW, "2s 2h 7d 9c 4s", 9, "THREE OF A KIND!", 1},
  });
}

TEST(WildResults, SuperBonusDeuces) {
  // This table splits two hands that DW keeps on one row each. Four deuces pay 400 with an ace and
  // 200 otherwise, and five of a kind pays 160 with one deuce but 15 with two. The extra rows push
  // the later ones down: a flush is row 9 here and row 7 in DW.
  check_cases({
      {SB, "Ts Js Qs Ks As", 0, "NATURAL STRAIGHT FLUSH ROYAL", 250},
      {SB, "2s 2h 2d 2c As", 1, "FOUR DEUCES WITH ACE!", 400},
      {SB, "2s 2h 2d 2c Kh", 2, "FOUR DEUCES !", 200},
      {SB, "Ks Kh Kd Kc 2s", 3, "FIVE OF A KIND W/ 1 DEUCE!", 160},
      {SB, "2h 2c Js Qs Ks", 4, "ROYAL FLUSH WITH WILD!", 25},
      // Announced as five of a kind, paid from the row named "FOUR OF A KIND".
      {SB, "Ks Kh Kd 2c 2s", 5, "FIVE OF A KIND!", 15},
      {SB, "9h Th Jh Qh 2d", 6, "STRAIGHT FLUSH!", 9},
      {SB, "Ks Kh Kd 5c 2s", 7, "FOUR OF A KIND!", 4},
      {SB, "Ks Kh 5d 5c 2s", 8, "FULL HOUSE!", 3},
      {SB, "3s 8s Js Ks 2h", 9, "FLUSH!", 2},
      {SB, "2s 3h 4d 5c 7s", 10, "STRAIGHT!", 2},
      {SB, "Ks Kh 5d 8c 2s", 11, "THREE OF A KIND!", 1},
      {SB, "As Ah 3d 3c Ks", -1, "", 0},
  });
}

TEST(WildResults, JokerVariants) {
  // Both joker tables use the same row order but differ in pay and in the lowest winning pair. A
  // king with a joker pays 1 in JP and nothing in JA, where only aces reach row 10. Two natural
  // pairs win here, unlike in the deuces games. A joker's printed suit does not count: Xh still
  // completes a flush in spades.
  check_cases({
      {JP, "Ts Js Qs Ks As", 0, "NATURAL ROYAL FLUSH!", 800},
      {JP, "Ks Kh Kd Kc Xs", 1, "FIVE OF A KIND!", 150},
      {JA, "Ks Kh Kd Xc Xs", 1, "FIVE OF A KIND!", 200},
      {JP, "Xs Ts Js Qs Ks", 2, "WILD ROYAL FLUSH !", 80},
      {JA, "Xh Ts Js Qs Ks", 2, "WILD ROYAL FLUSH !", 100},
      {JP, "Xs Th Js Qd Ks", 7, "STRAIGHT!", 3},
      {JA, "Xs Th Js Qd Ks", 7, "STRAIGHT!", 4},
      {JP, "Xs 5h 6h 8h 9h", 3, "STRAIGHT FLUSH!", 50},
      {JP, "5s 5h Xd Xc 9s", 4, "FOUR OF A KIND!", 20},
      {JP, "5s 5h 5d Xc 9s", 4, "FOUR OF A KIND!", 20},
      {JP, "5s 5h 9d 9c Xs", 5, "FULL HOUSE!", 6},
      {JA, "5s 5h 9d 9c Xs", 5, "FULL HOUSE!", 8},
      {JP, "Xh 3s 8s Js Ks", 6, "FLUSH!", 5},
      {JP, "Xh As 2d 3c 4s", 7, "STRAIGHT!", 3},
      {JP, "Xs Xh 3d 8c Ks", 8, "THREE OF A KIND!", 2},
      {JP, "5s 5h 9d 9c 2s", 9, "DOUBLE PAIR!", 1},
      {JP, "Xs Kh 8d 5c 2s", 10, "KINGS OR BETTER!", 1},
      {JA, "Xs Kh 8d 5c 2s", -1, "", 0},
      {JP, "Xs Ah 8d 5c 2s", 10, "KINGS OR BETTER!", 1},
      {JA, "Xs Ah 8d 5c 2s", 10, "ACES OR BETTER!", 1},
      {JP, "Ks Kh 8d 5c 2s", 10, "KINGS OR BETTER!", 1},
      {JA, "Ks Kh 8d 5c 2s", -1, "", 0},
      {JA, "As Ah 8d 5c 2s", 10, "ACES OR BETTER!", 1},
      {JP, "Qs Qh 8d 5c 2s", -1, "", 0},
      {JP, "Xs Qh 8d 5c 2s", -1, "", 0},
      // No wrap-around: Q-K-A-2 with a joker is no straight, only a pair of kings or aces.
      {JP, "Xs Qh Kd Ac 2s", 10, "KINGS OR BETTER!", 1},
  });
}

// Hands that the wild card makes into a better-paying hand than a plain reading of the shapes.
TEST(WildResults, WildCardTakesTheBestPayingValue) {
  // Each row has a weaker reading that must lose. In 5d 6d 8d 9d 7c the wild seven taken as
  // printed gives only a straight, paying 2; taken as 7d it gives a straight flush, paying 9.
  check_cases({
      // A pair with three wild cards is five of a kind, not four of a kind.
      {DW, "Ks Kh 2d 2c 2s", 3, "FIVE OF A KIND!", 15},
      {SW, "Ks Kh 7d 7c 7s", 3, "FIVE OF A KIND!", 15},
      {SB, "Ks Kh 2d 2c 2s", 5, "FIVE OF A KIND!", 15},
      {JP, "Ks Kh Xd Xc Xs", 1, "FIVE OF A KIND!", 150},
      // The off-suit wild card completes a straight flush in the natural cards' suit.
      {DW, "As 3s 4s 5s 2h", 4, "STRAIGHT FLUSH!", 9},
      {SB, "As 3s 4s 5s 2h", 6, "STRAIGHT FLUSH!", 9},
      {SW, "4s 5s 6s 8s 7h", 4, "STRAIGHT FLUSH!", 9},
      {SW, "5d 6d 8d 9d 7c", 4, "STRAIGHT FLUSH!", 9},
      {SW, "6h 8h 9h Th 7s", 4, "STRAIGHT FLUSH!", 9},
      // Four jokers and any card are five of a kind, which pays more than a wild royal.
      {JP, "Xs Xh Xd Xc Ks", 1, "FIVE OF A KIND!", 150},
      {JA, "Xs Xh Xd Xc 9s", 1, "FIVE OF A KIND!", 200},
  });
}

TEST(WildResults, FourWildCardsTakeTheirOwnRow) {
  // Four deuces with a ten, jack, queen, king or ace could read as a wild royal: the row stays.
  for (const char* fifth : {"Ts", "Kh", "5d"}) {
    // The first piece has to be a std::string, because two character pointers cannot be joined
    // with a plus sign.
    const auto hand = parse_hand(std::string("2s 2h 2d 2c ") + fifth);
    // With Ts or Kh a wild royal could also be read, but it would pay only 25 where four deuces
    // pay 200.
    EXPECT_EQ(hand_result(hand, DW).row, 1) << fifth;
    // Row 2 is four deuces without an ace. An ace as the fifth card would move the hand to row 1,
    // so none is in the list.
    EXPECT_EQ(hand_result(hand, SB).row, 2) << fifth;
  }
}

// Checks the data a result carries besides its name and pay, with hands picked so that
// neighbouring classes differ in at least one field.
TEST(WildResults, RowsCarryBannerFlagCounterAndStatistic) {
  struct Case {
    VariantId variant;
    const char* hand;
    // Five of a kind has no banner of its own in these rows and shares the one for four of a kind.
    Banner banner;
    // Not a plain ranking by pay: the natural royal carries none, just like a straight or a pair,
    // while the wild royal is very_big and an ordinary four of a kind is big.
    BigHandFlag flag;
    // True for the four and five of a kind rows, including four deuces, four sevens and four
    // jokers. Royals and straight flushes leave it false although they can pay more.
    bool resets;
    // Statistics are shared across variants: four sevens count under the same entry as four
    // deuces. The natural royal, two pair and the single pair go to the CLASSIC entries, even when
    // a joker makes the pair.
    HandStat stat;
  };
  const Case cases[] = {
      {DW, "Ts Js Qs Ks As", Banner::PLAY_ANIM_event_royal_flush, BigHandFlag::none, false,
       HandStat::GLB_STAT_NAT_ROY_FLUSH_CLASSIC},
      {DW, "2s 2h 2d 2c Kh", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_4_DEUCES_WILD},
      {SW, "7s 7h 7d 7c Kh", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_4_DEUCES_WILD},
      {DW, "2h 2c Js Qs Ks", Banner::PLAY_ANIM_event_royal_flush, BigHandFlag::very_big, false,
       HandStat::GLB_STAT_ROY_FLUSH_WILD},
      {DW, "Ks Kh 2d 2c 2s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_5_OF_KIND_WILD},
      {DW, "As 3s 4s 5s 2h", Banner::PLAY_ANIM_event_straight_flush, BigHandFlag::very_big, false,
       HandStat::GLB_STAT_STRAIGHT_FLUSH_WILD},
      {DW, "Ks Kh 2d 2c 5s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::big, true,
       HandStat::GLB_STAT_4_OF_KIND_WILD},
      {DW, "2s 3h 4d 5c 7s", Banner::PLAY_ANIM_event_straight, BigHandFlag::none, false,
       HandStat::GLB_STAT_STRAIGHT_WILD},
      {JP, "Xs Xh Xd Xc Ks", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_5_OF_KIND_WILD},
      {JP, "5s 5h 9d 9c 2s", Banner::PLAY_ANIM_event_two_pair, BigHandFlag::none, false,
       HandStat::GLB_STAT_2_PAIR_CLASSIC},
      {JP, "Xs Kh 8d 5c 2s", Banner::PLAY_ANIM_event_pair, BigHandFlag::none, false, HandStat::GLB_STAT_PAIR_CLASSIC},
      {SB, "Ks Kh Kd Kc 2s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_5_OF_KIND_WILD},
  };
  for (const auto& c : cases) {
    const auto r = hand_result(parse_hand(c.hand), c.variant);
    // Adds the variant and the cards to each failure message below, since the loop runs all rows
    // through the same four checks.
    SCOPED_TRACE(std::string(variant_text(c.variant)) + ": " + c.hand);
    EXPECT_EQ(r.banner, c.banner);
    EXPECT_EQ(r.flag, c.flag);
    EXPECT_EQ(r.resets_drought, c.resets);
    EXPECT_EQ(r.stat, c.stat);
  }
}

}  // namespace
}  // namespace engine
