/*
 * Checks the hand detectors on hands written as text, where an ace is rank 1 and a joker rank 14.
 * Some detectors need the result of another: the full house check takes the three of a kind and
 * the pair groups, and the wild straight checks take a wild card count found first. The last test
 * goes through run_detectors, which picks what to compute by game variant.
 */
#include "engine/detectors.h"

#include <gtest/gtest.h>

#include "engine/card.h"
#include "hand_notation.h"

namespace engine {
namespace {

using test_support::parse_hand;

TEST(CardText, SuitAndRankTexts) {
  EXPECT_EQ(suit_text(0), "0");
  EXPECT_EQ(suit_text(3), "3");
  EXPECT_EQ(rank_text(1), "01");
  EXPECT_EQ(rank_text(9), "09");
  EXPECT_EQ(rank_text(10), "10");
  EXPECT_EQ(rank_text(14), "14");
  // The suit comes first in the text although the rank comes first in Card: rank 12 of suit 0 is
  // "0" followed by "12".
  EXPECT_EQ(card_text({12, 0}), "012");
}

struct StraightCase {
  const char* hand;
  bool present;
  bool ace_high;
};

// An ace may end a straight at either side but not sit inside one, so Q K A 2 3 fails. A joker is
// not wild here: T J Q K X passes because its rank 14 follows 13, without being ace high.
TEST(Detectors, NaturalStraight) {
  const StraightCase cases[] = {
      {"As 2h 3d 4c 5s", true, false},  {"Ts Jh Qd Kc As", true, true},   {"Js Qh Kd Ac 2s", false, false},
      {"Qs Kh Ad 2c 3s", false, false}, {"9s Th Jd Qc Ks", true, false},  {"Ts Jh Qd Kc Xs", true, false},
      {"Js Qh Kd Xc As", false, false}, {"2s 3h 4d 5c 7s", false, false},
  };
  for (const auto& c : cases) {
    const auto s = Check_if_Straight(parse_hand(c.hand));
    EXPECT_EQ(s.present, c.present) << c.hand;
    EXPECT_EQ(s.ace_high, c.ace_high) << c.hand;
  }
}

TEST(Detectors, GroupsOfEqualRanks) {
  const auto full = parse_hand("3s 3h 3d 8c 8s");
  EXPECT_EQ(Check_if_Brelan(full).found, 1);
  EXPECT_EQ(Check_if_Brelan(full).rank, 3);
  const auto groups = Check_for_Pairs(full);
  // The three of a kind counts as a group here too, so a full house has two groups.
  EXPECT_EQ(groups.count, 2);
  EXPECT_EQ(groups.ranks[0], 3);
  EXPECT_EQ(groups.ranks[1], 8);
  EXPECT_TRUE(Check_Full_house(Check_if_Brelan(full), groups));

  const auto four = parse_hand("3s 8h 3d 3c 3h");
  const auto carre = Check_if_Carre(four);
  EXPECT_TRUE(carre.found);
  EXPECT_EQ(carre.rank, 3);
  EXPECT_EQ(carre.kicker, 8);
  EXPECT_EQ(Check_if_Brelan(four).rank, 3);
  EXPECT_EQ(Check_for_Pairs(four).count, 1);
  EXPECT_EQ(Check_for_Pairs(four).single_rank(), 3);
  // Four equal cards contain a three but make only one group, and a full house needs two.
  EXPECT_FALSE(Check_Full_house(Check_if_Brelan(four), Check_for_Pairs(four)));

  // The kicker of four aces with a king is 13; without a four it is the lowest rank.
  EXPECT_EQ(Check_if_Carre(parse_hand("As Ah Ad Ac Ks")).kicker, 13);
  // The ace kicker is reported as rank 1, not as a high card.
  EXPECT_EQ(Check_if_Carre(parse_hand("2s 2h 2d 2c As")).kicker, 1);
  const auto none = Check_if_Carre(parse_hand("9s 4h Kd 7c 5s"));
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.rank, 0);
  EXPECT_EQ(none.kicker, 4);

  const auto no_pair = Check_for_Pairs(parse_hand("9s 4h Kd 7c 5s"));
  EXPECT_EQ(no_pair.count, 0);
  EXPECT_FALSE(no_pair.single_rank());
  // Two jokers of different suits form one group of rank 14; four jokers a four of a kind.
  EXPECT_EQ(Check_for_Pairs(parse_hand("Xs Xh 3d 8c Ks")).single_rank(), 14);
  EXPECT_EQ(Check_if_Carre(parse_hand("Xs Xh Xd Xc 9s")).rank, 14);
}

struct WildStraightCase {
  const char* hand;
  int32_t wild_rank;
  bool present;
  bool ace_high;
};

// Wild cards fill gaps between the natural ranks. With deuces wild, 2 9 J Q K uses its single wild
// card as the ten and ends at the king, so it is not ace high; 2 2 J Q K has wild cards for both
// the ten and the ace. Two natural cards of one rank rule a straight out, as in 2 3 3 5 6.
TEST(Detectors, StraightWithWildCards) {
  const WildStraightCase cases[] = {
      {"2s 2h Jd Qc Ks", 2, true, true},  {"2s Th Jd Qc Ks", 2, true, true},   {"2s 9h Jd Qc Ks", 2, true, false},
      {"7s 7h Jd Qc Ks", 7, true, true},  {"4s 5h 6d 7c 9s", 7, false, false}, {"2s 3h 4d 5c 7s", 2, true, false},
      {"Ts Jh Qd Kc Xs", 14, true, true}, {"As 3h 4d 5c 2s", 2, false, false}, {"Xs Xh Xd Xc 9s", 14, true, false},
      {"Xs Xh Xd Xc Ks", 14, true, true}, {"2s 3h 3d 5c 6s", 2, false, false},
  };
  for (const auto& c : cases) {
    const auto hand = parse_hand(c.hand);
    // The count must belong to the same wild rank that is passed on, because the straight check
    // takes it as given.
    const int32_t count = Check_rank_wild_quantity(hand, c.wild_rank).count;
    const auto s = c.wild_rank == JOKER_RANK ? Check_if_Straight_jokered(hand, count)
                                             : Check_if_Straight_deuces_wilded(hand, count, c.wild_rank);
    EXPECT_EQ(s.present, c.present) << c.hand;
    EXPECT_EQ(s.ace_high, c.ace_high) << c.hand;
  }
}

TEST(Detectors, FlushesCountsAndNearHands) {
  EXPECT_TRUE(Check_if_WildFlush(parse_hand("2s 2h 2d 2c Kh"), 2));
  EXPECT_TRUE(Check_if_WildFlush(parse_hand("As 3s 4s 5s 2h"), 2));
  EXPECT_FALSE(Check_if_Flush(parse_hand("As 3s 4s 5s 2h")));
  // A hand without any wild card still passes when its five suits agree.
  EXPECT_EQ(Check_if_WildFlush(parse_hand("As 3s 4s 9s Ks"), 2), true);
  EXPECT_EQ(Check_if_WildFlush(parse_hand("As 3s 4s 9s Kh"), 2), false);
  EXPECT_TRUE(Check_if_Flush_joker(parse_hand("Xh 3s 4s 9s Ks")));

  const auto jokers = Check_rank_joker_quantity(parse_hand("Xh 3s Xs 9s Ks"));
  // found is a yes or no flag and stays 1 for two jokers; count holds the number.
  EXPECT_EQ(jokers.found, 1);
  EXPECT_EQ(jokers.count, 2);
  EXPECT_EQ(Check_rank_wild_quantity(parse_hand("Xh 3s Xs 9s Ks"), 2).found, 0);

  // The first ace or king in place order supplies the rank: A before K gives 1, K before A gives
  // 13.
  EXPECT_EQ(check_kings_aces_or_better_jokered(parse_hand("8s Ah Xd Kc 5s"), 1).rank, 1);
  EXPECT_EQ(check_kings_aces_or_better_jokered(parse_hand("8s Kh Xd Ac 5s"), 1).rank, 13);
  // With two jokers nothing is reported, even though the hand holds a king.
  EXPECT_EQ(check_kings_aces_or_better_jokered(parse_hand("8s Kh Xd Xc 5s"), 2).found, 0);
  EXPECT_EQ(check_kings_aces_or_better_jokered(parse_hand("8s Qh Xd 3c 5s"), 1).found, 0);

  // The joker adds to the largest suit: three spades and a joker make four. The next hand reaches
  // only three.
  EXPECT_TRUE(Check_if_Almost_Flush_Clover(parse_hand("8s Qs Xd 3s 5h")));
  EXPECT_FALSE(Check_if_Almost_Flush_Clover(parse_hand("8s Qs Xd 3h 5h")));
  EXPECT_TRUE(Check_if_almost_win_Straight_4(parse_hand("As 2h 3d 4c 9s")));
  EXPECT_FALSE(Check_if_almost_win_Straight_3(parse_hand("As 2h 3d 8c Ts")));
  EXPECT_FALSE(Check_if_almost_win_Straight_3(parse_hand("Qs Kh Ad 6c 8s")));
  // The joker's rank 14 follows the king's 13, so Q K X is three in a row; the ace in the hand
  // before is rank 1 and does not continue Q K.
  EXPECT_TRUE(Check_if_almost_win_Straight_3(parse_hand("Qs Kh Xd 6c 8s")));
}

TEST(Detectors, ComputedPerVariant) {
  const auto hand = parse_hand("2s 2h As Kc 5s");
  const auto sbd = run_detectors(hand, VariantId::SUPER_BONUS_DEUCES);
  EXPECT_EQ(sbd.wild.count, 2);
  EXPECT_EQ(sbd.aces.count, 1);
  const auto dw = run_detectors(hand, VariantId::DEUCES_WILD);
  EXPECT_EQ(dw.wild.count, 2);
  // The hand holds an ace, but this variant leaves the ace count at zero.
  EXPECT_EQ(dw.aces.count, 0);
  const auto job = run_detectors(hand, VariantId::JACK_OR_BETTER);
  EXPECT_EQ(job.wild.count, 0);
  EXPECT_EQ(job.pairs.single_rank(), 2);
  // Bad ranks are counted nowhere and break nothing.
  HandSlots odd = parse_hand("As Kh Qd Jc Ts");
  // Written straight into the array to get ranks outside 1 to 14, which a detector must not use as
  // an index unchecked.
  odd.GLB_ARRAY_RANK[0] = 99;
  odd.GLB_ARRAY_RANK[1] = -4;
  EXPECT_FALSE(Check_if_Straight(odd).present);
  EXPECT_FALSE(run_detectors(odd, VariantId::JOKER_POKER).joker_straight.present);
}

}  // namespace
}  // namespace engine
