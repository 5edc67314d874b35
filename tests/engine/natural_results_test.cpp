/*
 * Pins the pay tables and the rules around them with hands written as text, which are parsed into
 * slots and evaluated for one variant. The case lists fix the row, the message and the reward,
 * where row 0 is the top of a variant's table and -1 means no win. Row numbers belong to a
 * variant: a pair of jacks is row 8 in one table and 14 in another. Further tests cover what a row
 * carries besides its pay, and the jackpot and loss rules, which depend on the results family and
 * not on the variant. One test skips the detectors and feeds a hand-made result to the family
 * functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hand_results.h"
#include "hand_notation.h"
#include "result_cases.h"

namespace engine {
namespace {

using test_support::parse_hand;

using test_support::ResultCase;

// A row, and only a row, is a win.
void check_cases(const std::vector<ResultCase>& cases) {
  // The shared checker takes this extra check as a callback; it ties the win flag to the expected
  // row, so a losing hand with row -1 must also report no win.
  test_support::check_result_cases(
      cases, [](const ResultCase& c, const HandResult& result) { EXPECT_EQ(result.win, c.row >= 0); });
}

// The ace parses as rank 1 but counts at both ends: A 2 3 4 5 and T J Q K A are straights, while J
// Q K A 2 wraps around and pays nothing. For the same reason a pair of aces needs its own
// condition, since a plain "rank at least 11" would reject it. The tens show the border between
// variants: they lose in jacks or better and pay 1 in ten or better, where a pair of nines still
// loses.
TEST(NaturalResults, JacksOrBetterEveryCategory) {
  const auto J = VariantId::JACK_OR_BETTER;
  check_cases({
      {J, "Ts Js Qs Ks As", 0, "STRAIGHT FLUSH ROYAL!", 250},
      {J, "As 2s 3s 4s 5s", 1, "STRAIGHT FLUSH!", 50},
      {J, "9h Th Jh Qh Kh", 1, "STRAIGHT FLUSH!", 50},
      {J, "7s 7h 7d 7c 2s", 2, "FOUR OF A KIND!", 25},
      {J, "3s 3h 3d 8c 8s", 3, "FULL HOUSE!", 9},
      {J, "2d 7d 9d Jd Kd", 4, "FLUSH!", 6},
      {J, "As 2h 3d 4c 5s", 5, "STRAIGHT!", 4},
      {J, "Ts Jh Qd Kc As", 5, "STRAIGHT!", 4},
      {J, "Js Qh Kd Ac 2s", -1, "", 0},
      {J, "5s 5h 5d Kc 2s", 6, "THREE OF A KIND!", 3},
      {J, "5s 5h 9d 9c 2s", 7, "DOUBLE PAIR!", 2},
      {J, "Js Jh 9d 4c 2s", 8, "JACKS OR BETTER!", 1},
      {J, "As Ah 9d 4c 2s", 8, "JACKS OR BETTER!", 1},
      {J, "Ts Th 9d 4c 2s", -1, "", 0},
      {J, "As Kh 9d 4c 2s", -1, "", 0},
      {VariantId::BONUS_DELUXE, "7s 7h 7d 7c 2s", 2, "FOUR OF A KIND!", 80},
      {VariantId::ALL_AMERICAN_POKER, "As 2h 3d 4c 5s", 5, "STRAIGHT!", 8},
      {VariantId::TEN_OR_BETTER, "Ts Th 9d 4c 2s", 8, "TEN OR BETTER!", 1},
      {VariantId::TEN_OR_BETTER, "9s 9h Td 4c 2s", -1, "", 0},
      {VariantId::TEN_OR_BETTER, "3s 3h 3d 8c 8s", 3, "FULL HOUSE!", 6},
  });
}

// The fifth card can move four of a kind to another row, so rows with a kicker must win over the
// general row for the same rank. In DOUBLE_DOUBLE_BONUS four fours with an ace are row 3 and pay
// 180, but with a nine row 5 and 80. Four kings with an ace pay 160 in SUPER_DOUBLE_DOUBLE_BONUS
// and only 50 in DOUBLE_DOUBLE_BONUS, which has no such row. In NEVADA_BONUS three aces pay 6, yet
// with a pair beside them the full house must come first. Messages are compared as written, and
// their wording and punctuation differ between variants.
TEST(NaturalResults, BonusFourOfAKindRowsWithKickers) {
  const auto W = VariantId::WHITE_HOT_ACES;
  const auto D = VariantId::DOUBLE_DOUBLE_BONUS;
  const auto S = VariantId::SUPER_DOUBLE_DOUBLE_BONUS;
  check_cases({
      {W, "As Ah Ad Ac 9s", 2, "FOUR ACES!", 240},
      {W, "4s 4h 4d 4c 9s", 3, "FOUR 2S, 3S, 4S!", 120},
      {W, "9s 9h 9d 9c 4s", 4, "FOUR ACES 5s THRU KINGS!", 50},
      {W, "Js Jh 9d 4c 2s", 10, "JACKS OR BETTER", 1},
      {VariantId::ULTRA_BONUS, "As Ah Ad Ac 9s", 2, "FOUR ACES!", 400},
      {VariantId::BONUS_POKER, "5s 5h 9d 9c 2s", 9, "DOUBLE PAIR!", 2},
      {VariantId::DOUBLE_BONUS_POKER, "2d 7d 9d Jd Kd", 6, "FLUSH!", 6},
      {D, "As Ah Ad Ac 3s", 2, "FOUR ACES W/ any 2,3,4!", 400},
      {S, "As Ah Ad Ac 3s", 2, "FOUR ACES W/ any 2,3,4!", 400},
      {D, "As Ah Ad Ac Ks", 4, "FOUR ACES!", 160},
      {S, "As Ah Ad Ac Ks", 3, "FOUR ACES W/ any J,Q,K!", 320},
      {S, "As Ah Ad Ac 9s", 6, "FOUR ACES!", 160},
      {D, "Ks Kh Kd Kc As", 6, "FOUR 5s THRU KINGS!", 50},
      {S, "Ks Kh Kd Kc As", 5, "FOUR Js,Qs,Ks W/ any J,Q,K,A!", 160},
      {S, "Ks Kh Kd Kc 9s", 8, "FOUR 5s THRU KINGS!", 50},
      {D, "4s 4h 4d 4c 9s", 5, "FOUR 2S, 3S, 4S!", 80},
      {D, "4s 4h 4d 4c As", 3, "FOUR 2s,3s,4s W/ any A,2,3,4!", 180},
      {S, "2s 2h 2d 2c 3s", 4, "FOUR 2s,3s,4s W/ any A,2,3,4!", 160},
      {S, "4s 4h 4d 4c 9s", 7, "FOUR 2S, 3S, 4S!", 80},
      {D, "3s 3h 3d 8c 8s", 7, "FULL HOUSE!", 9},
      {S, "3s 3h 3d 8c 8s", 9, "FULL HOUSE!", 8},
      {S, "Js Jh 9d 4c 2s", 14, "JACKS OR BETTER", 1},
      {VariantId::ACES_AND_FACES, "As Ah Ad Ac 9s", 2, "FOUR ACES!", 80},
      {VariantId::ACES_AND_FACES, "Qs Qh Qd Qc 9s", 3, "FOUR JACKS, QUEENS or KINGS!", 40},
      {VariantId::ACES_AND_FACES, "Ts Th Td Tc 9s", 4, "FOUR 2s THRU TENS!", 25},
      {VariantId::SUPER_DOUBLE_BONUS, "Js Jh Jd Jc 9s", 3, "FOUR JACKS TO KINGS", 120},
      {VariantId::SUPER_DOUBLE_BONUS, "3s 3h 3d 3c 9s", 4, "FOUR 2S, 3S, 4S!", 80},
      {VariantId::SUPER_DOUBLE_BONUS, "Ts Th Td Tc 9s", 5, "FOUR ACES 5s THRU TENS!", 50},
      {VariantId::SUPER_DOUBLE_BONUS, "9h Th Jh Qh Kh", 1, "STRAIGHT FLUSH!", 80},
      {VariantId::NEVADA_BONUS, "As Ah Ad Ac 9s", 2, "FOUR ACES!", 200},
      {VariantId::NEVADA_BONUS, "5s 5h 5d 5c 9s", 3, "FOUR OF KIND (other)", 25},
      {VariantId::NEVADA_BONUS, "As Ah Ad 8c 9s", 7, "THREE ACES!", 6},
      {VariantId::NEVADA_BONUS, "Ks Kh Kd 8c 9s", 8, "THREE OF A KIND!", 3},
      {VariantId::NEVADA_BONUS, "As Ah Ad 8c 8s", 4, "FULL HOUSE!", 11},
      {VariantId::ACES_AND_EIGHTS, "8s 8h 8d 8c 9s", 1, "FOUR ACES / EIGHTS!", 80},
      {VariantId::ACES_AND_EIGHTS, "As Ah Ad Ac 9s", 1, "FOUR ACES / EIGHTS!", 80},
      {VariantId::ACES_AND_EIGHTS, "9h Th Jh Qh Kh", 2, "STRAIGHT FLUSH!", 50},
      {VariantId::ACES_AND_EIGHTS, "7s 7h 7d 7c 9s", 3, "FOUR SEVENS!", 50},
      {VariantId::ACES_AND_EIGHTS, "Ks Kh Kd Kc 9s", 4, "FOUR OF KIND (other)", 25},
  });
}

TEST(NaturalResults, SpecialModesPayRowsWithoutFlagsOrJackpot) {
  const auto royal = parse_hand("Ts Js Qs Ks As");
  const auto four = parse_hand("7s 7h 7d 7c 2s");
  const auto clover_royal = hand_result(royal, VariantId::LUCKY_CLOVER_GAME);
  EXPECT_EQ(clover_royal.row, 0);
  EXPECT_EQ(clover_royal.reward, 250);
  // Five coins are passed so that the stake cannot be the reason for the refusal; the family alone
  // rules the jackpot out, here and for the tournament below.
  EXPECT_FALSE(is_jackpot_hand(clover_royal, 5, ResultsFamily::RESULTS_GAMEPLAY_LUCKY_CLOVER));
  const auto clover_four = hand_result(four, VariantId::LUCKY_CLOVER_GAME);
  // The two modes differ here: neither raises a big-hand flag for four of a kind, but the
  // tournament resets the drought and the lucky-clover game does not.
  EXPECT_EQ(clover_four.flag, BigHandFlag::none);
  EXPECT_FALSE(clover_four.resets_drought);
  const auto tournament_four = hand_result(four, VariantId::TOURNAMENT);
  // The tournament has its own pay scale: 125 against 25 for four of a kind in jacks or better,
  // and 5000 against 250 for the royal.
  EXPECT_EQ(tournament_four.reward, 125);
  EXPECT_EQ(tournament_four.flag, BigHandFlag::none);
  EXPECT_TRUE(tournament_four.resets_drought);
  const auto tournament_royal = hand_result(royal, VariantId::TOURNAMENT);
  EXPECT_EQ(tournament_royal.reward, 5000);
  EXPECT_FALSE(is_jackpot_hand(tournament_royal, 5, ResultsFamily::RESULTS_GAMEPLAY_TOURNAMENT));
  EXPECT_EQ(hand_result(parse_hand("Ts Th 9d 4c 2s"), VariantId::TOURNAMENT).row, -1);
}

// Checks what the game reads from a row besides the pay. The flag does not simply follow the rank
// of the hand: a flush is very_big and a straight big, while the royal flush carries none. The
// drought reset also depends on the variant, as four of a kind resets it in jacks or better but
// not in ACES_AND_EIGHTS.
TEST(NaturalResults, RowsCarryBannerFlagCounterAndStatistic) {
  struct Case {
    VariantId variant;
    const char* hand;
    Banner banner;
    BigHandFlag flag;
    bool resets;
    HandStat stat;
  };
  const Case cases[] = {
      {VariantId::JACK_OR_BETTER, "Ts Js Qs Ks As", Banner::PLAY_ANIM_event_royal_flush, BigHandFlag::none, false,
       HandStat::GLB_STAT_NAT_ROY_FLUSH_CLASSIC},
      {VariantId::JACK_OR_BETTER, "7s 7h 7d 7c 2s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, true,
       HandStat::GLB_STAT_4_OF_KIND_CLASSIC},
      {VariantId::JACK_OR_BETTER, "2d 7d 9d Jd Kd", Banner::PLAY_ANIM_event_flush, BigHandFlag::very_big, false,
       HandStat::GLB_STAT_FLUSH_CLASSIC},
      {VariantId::JACK_OR_BETTER, "As 2h 3d 4c 5s", Banner::PLAY_ANIM_event_straight, BigHandFlag::big, false,
       HandStat::GLB_STAT_STRAIGHT_CLASSIC},
      {VariantId::JACK_OR_BETTER, "Js Jh 9d 4c 2s", Banner::PLAY_ANIM_event_pair, BigHandFlag::none, false,
       HandStat::GLB_STAT_PAIR_CLASSIC},
      {VariantId::ACES_AND_EIGHTS, "8s 8h 8d 8c 9s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big, false,
       HandStat::GLB_STAT_4_OF_KIND_CLASSIC},
      {VariantId::NEVADA_BONUS, "As Ah Ad 8c 9s", Banner::PLAY_ANIM_event_threekind, BigHandFlag::none, false,
       HandStat::GLB_STAT_3_OF_KIND_CLASSIC},
      {VariantId::DOUBLE_DOUBLE_BONUS, "As Ah Ad Ac 3s", Banner::PLAY_ANIM_event_four_of_kind, BigHandFlag::very_big,
       true, HandStat::GLB_STAT_4_OF_KIND_CLASSIC},
  };
  for (const auto& c : cases) {
    const auto r = hand_result(parse_hand(c.hand), c.variant);
    // Adds the hand's text to a failure in this pass of the loop; the expectations alone would not
    // tell which case broke.
    SCOPED_TRACE(c.hand);
    EXPECT_EQ(r.banner, c.banner);
    EXPECT_EQ(r.flag, c.flag);
    EXPECT_EQ(r.resets_drought, c.resets);
    EXPECT_EQ(r.stat, c.stat);
  }
}

TEST(NaturalResults, MissingPairRankIsNeverCompared) {
  // A stale rank in the group list must not pay when no group was found.
  DetectorResults d;
  // The count of 0 is what makes the ranks meaningless. 13 is the king, high enough to pay in all
  // three families, so a function that read the rank without looking at the count would report a
  // win.
  d.pairs.count = 0;
  d.pairs.ranks = {13, 13};
  EXPECT_FALSE(results_classic(d, VariantId::JACK_OR_BETTER).win);
  EXPECT_FALSE(results_ten_or_better(d, VariantId::TEN_OR_BETTER).win);
  EXPECT_FALSE(results_nevada_bonus(d, VariantId::NEVADA_BONUS).win);
}

// The coin limit is tested on both sides, 2 and 3. A straight flush at five coins shows that the
// stake alone is not enough.
TEST(NaturalResults, JackpotNeedsNaturalRoyalThreeCoinsAndClassicGame) {
  const auto royal = hand_result(parse_hand("Ts Js Qs Ks As"), VariantId::JACK_OR_BETTER);
  const auto classic = ResultsFamily::RESULTS_GAMEPLAY_CLASSIC;
  EXPECT_FALSE(is_jackpot_hand(royal, 2, classic));
  EXPECT_TRUE(is_jackpot_hand(royal, 3, classic));
  EXPECT_TRUE(is_jackpot_hand(royal, 5, classic));
  const auto straight_flush = hand_result(parse_hand("9h Th Jh Qh Kh"), VariantId::JACK_OR_BETTER);
  EXPECT_FALSE(is_jackpot_hand(straight_flush, 5, classic));
  const auto deuces = ResultsFamily::RESULTS_GAMEPLAY_DEUCES_WILD;
  // The deuces family can hit the jackpot too, if the royal is natural. In SEVENS_WILD the hand T
  // J Q K A holds no seven, so no card is wild and it qualifies. In DEUCES_WILD the two stands in
  // for the ace, which makes it a wild royal and no jackpot even at five coins.
  EXPECT_TRUE(is_jackpot_hand(hand_result(parse_hand("Th Jh Qh Kh Ah"), VariantId::SEVENS_WILD), 3, deuces));
  EXPECT_FALSE(is_jackpot_hand(hand_result(parse_hand("Th Jh Qh Kh 2h"), VariantId::DEUCES_WILD), 5, deuces));
}

// A lost hand is booked by family. Only the classic, deuces and tournament families add to the
// drought, and the tournament is the one family here whose losses do not feed the jackpot.
TEST(NaturalResults, LossRulesPerFamily) {
  using F = ResultsFamily;
  struct Case {
    F family;
    double loose_learning;
    int32_t drought;
    bool feeds_jackpot;
  };
  const Case cases[] = {
      {F::RESULTS_GAMEPLAY_CLASSIC, 1.5, 1, true},        {F::RESULTS_GAMEPLAY_TEN_OR_BETTER, 0.7, 0, true},
      {F::RESULTS_GAMEPLAY_WHITE_HOT_ACES, 0.6, 0, true}, {F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS, 0.6, 0, true},
      {F::RESULTS_GAMEPLAY_DEUCES_WILD, 1, 1, true},      {F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES, 0.5, 0, true},
      {F::RESULTS_GAMEPLAY_JOKER_POKER, 0.4, 0, true},    {F::RESULTS_GAMEPLAY_LUCKY_CLOVER, 0, 0, true},
      {F::RESULTS_GAMEPLAY_TOURNAMENT, 2, 1, false},
  };
  for (const auto& c : cases) {
    const auto rules = loss_rules(c.family);
    // An exact comparison of doubles works because the rules are expected to be plain constants; a
    // value reached by arithmetic could differ from 0.7 or 0.6 in its last bit.
    EXPECT_EQ(rules.loose_learning, c.loose_learning);
    EXPECT_EQ(rules.drought, c.drought);
    EXPECT_EQ(rules.feeds_jackpot, c.feeds_jackpot);
  }
}

}  // namespace
}  // namespace engine
