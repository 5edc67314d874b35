// The double-up on the table, through the bar and taps on the cards: the offer after a paid
// hand, the stake, the biased deal, the pick, the reveal of the other cards and the end of a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doubleup_fixture.h"

namespace {

using DoubleUpRound = DoubleUpFixture;

const char* const YES = "bottom_HUD_Actionphase/BTN_Double_yes";
const char* const NO = "bottom_HUD_Actionphase/BTN_Double_no";
const char* const DEAL = "bottom_HUD_Actionphase/BTN_Deal";

// A pair of jacks at 3 coins pays 1 per coin: the gain on offer is 3 credits.
TEST_F(DoubleUpRound, APaidHandIsOfferedAndYesStakesTheGainFromTheWholeCredits) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1800);  // 75 staked, 75 won
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  EXPECT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_TRUE(shown(YES));
  EXPECT_TRUE(shown(NO));
  EXPECT_FALSE(shown(DEAL));

  // Kind 1, first a deal whose four cards are all below the king: drawn again.
  queue_double_up(1, "Ks 5h 9d Jc Qh");
  queue_cards("Ts 5h 9d Jc Kh", 2);
  tap(YES);
  EXPECT_EQ(result_line(), "SELECT HIGHER CARD");
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS, 69);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 69 * 25);
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 1);
  EXPECT_TRUE(BOTTOM_HUD_Actionphase::is_dimmed(*at(YES)));
  EXPECT_EQ(services().random.queued(), 0u);
  EXPECT_EQ(root->GLB_ARRAY_RANK, (std::vector<int32_t>{10, 5, 9, 11, 13}));
  EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD, (std::vector<int32_t>{0, 0, 0, 0, 0}));

  // One card every 0.1 s, the pick open at 0.6 s.
  advance(250);
  EXPECT_NE(double_up_card(1), nullptr);
  EXPECT_EQ(double_up_card(2), nullptr);
  advance(349);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  advance(1);
  EXPECT_FALSE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_ROUND_STEP, 3);
  EXPECT_FALSE(double_up_card(0)->face_down());
  EXPECT_EQ(double_up_card(0)->charName, "Cardv1_0_10");
  for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(double_up_card(slot)->face_down()) << slot;
}

TEST_F(DoubleUpRound, AHigherCardWinsRevealsTheOthersAndOffersTheDoubledGain) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  double_up(1, "Ts 5h 9d Jc Kh");
  pick(3);  // the jack beats the ten
  EXPECT_EQ(result_line(), "YOU WIN!");
  EXPECT_EQ(text("info_BOX_win/Win_txt"), "WIN 6");
  EXPECT_EQ(root->GLB_X_DOUBLE, 2);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 2);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1725 + 6 * 25);
  EXPECT_EQ(root->GLB_STAT_DOUBLE_WIN, 1);
  EXPECT_GE(root->GLB_STAT_MAX_X_DOUBLE, 2);
  EXPECT_NE(root->getChildByName("ANIM_event_x2"), nullptr);
  EXPECT_FALSE(double_up_card(3)->face_down());

  // A second pick changes nothing.
  pick(1);
  root->double_up_pick(2);
  EXPECT_EQ(root->GLB_STAT_DOUBLE_WIN, 1);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1725 + 6 * 25);

  // The other three turn over at 0.3, 0.6 and 0.9 s; the round ends at 1.2 s.
  advance(299);
  EXPECT_TRUE(double_up_card(1)->face_down());
  advance(1);
  EXPECT_FALSE(double_up_card(1)->face_down());
  EXPECT_TRUE(double_up_card(2)->face_down());
  advance(300);
  EXPECT_FALSE(double_up_card(2)->face_down());
  EXPECT_TRUE(double_up_card(4)->face_down());
  advance(300);
  EXPECT_FALSE(double_up_card(4)->face_down());
  advance(299);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 1);
  advance(1);
  EXPECT_FALSE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 0);
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  EXPECT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_TRUE(shown(YES));
  EXPECT_FALSE(BOTTOM_HUD_Actionphase::is_dimmed(*at(YES)));

  // The next stake is the doubled gain: 2 x 3 credits.
  double_up(1, "Ts 5h 9d Jc Kh");
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1875 - 6 * 25);
}

TEST_F(DoubleUpRound, AnEqualCardTiesAndRefundsTheStake) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  double_up(1, "Ts 5h 9d Tc Kh");
  pick(3);
  EXPECT_EQ(result_line(), "YOU TIE!");
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1800);
  EXPECT_EQ(root->GLB_X_DOUBLE, 1);
  EXPECT_DOUBLE_EQ(root->GLB_LAST_GAIN, 1);
  EXPECT_TRUE(root->GLB_IS_DOUBLE_TIE);
  EXPECT_EQ(root->GLB_STAT_DOUBLE_WIN, 0);
  advance(1200);
  EXPECT_TRUE(shown(YES));
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 0);
}

// After a tie the next win plays the four-times applause although the level is only 2.
TEST_F(DoubleUpRound, AWinAfterATiePlaysTheFourTimesApplause) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  double_up(1, "Ts 5h 9d Tc Kh");
  pick(3);
  advance(1200);
  const size_t before = services().sound->played().size();
  double_up(1, "Ts 5h 9d Jc Kh");
  pick(3);
  const std::vector<std::string>& played = services().sound->played();
  const std::vector<std::string> after(played.begin() + static_cast<std::ptrdiff_t>(before), played.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "Sound_applause_x4"), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), "Sound_applause_x3"), after.end());
  EXPECT_FALSE(root->GLB_IS_DOUBLE_TIE);
  EXPECT_EQ(root->GLB_X_DOUBLE, 2);
}

TEST_F(DoubleUpRound, APickWhileTheCardsAreDealtIsIgnored) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  queue_double_up(1, "Ts 5h 9d Jc Kh");
  tap(YES);
  advance(350);  // slots 0 to 2 are on the table
  pick(1);
  EXPECT_FALSE(root->GLB_CARD_FLIPED);
  EXPECT_TRUE(double_up_card(1)->face_down());
  EXPECT_EQ(result_line(), "SELECT HIGHER CARD");
  advance(250);
  pick(1);  // now open: the five loses to the ten
  EXPECT_TRUE(root->GLB_CARD_FLIPED);
  EXPECT_EQ(result_line(), "GAME OVER");
}

TEST_F(DoubleUpRound, NoCollectsWithoutBookingMoney) {
  play_hand("Js Jh 4d 8c Kh", {0, 1}, "2s 5h 9d");
  const int64_t earned = root->GLB_STAT_TOTAL_COIN_EARNED;
  tap(NO);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1800);
  EXPECT_EQ(root->GLB_STAT_TOTAL_COIN_EARNED, earned + 75);
  EXPECT_FALSE(root->GLB_DOUBLE_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_TRUE(shown(DEAL));
}

TEST_F(DoubleUpRound, AJackpotIsNotOffered) {
  play_hand("As Ks Qs Js 2h", {0, 1, 2, 3}, "Ts");
  EXPECT_FALSE(root->GLB_DOUBLE_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_FALSE(shown(YES));
}

TEST_F(DoubleUpRound, AfterTwoPairTheFirstLostPickEndsTheHand) {
  play_hand("7s 7h Kd Kc 2h", {0, 1, 2, 3}, "4s");
  double_up(1, "Ts 5h 9d Jc Kh");
  pick(1);
  EXPECT_EQ(result_line(), "GAME OVER");
  EXPECT_EQ(text("info_BOX_win/Win_txt"), "");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "PLAY AGAIN!");
  EXPECT_EQ(root->GLB_STAT_DOUBLE_LOOSE, 1);
  EXPECT_EQ(root->GLB_DOUBLE_UP_CARD_CLICKED, 1);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1800 - 75 + 150 - 150);  // the stake stays lost
  advance(1000);
  EXPECT_EQ(root->getChildByName("POPUP_JOKER_DOUBLEUP"), nullptr);
  advance(200);
  EXPECT_FALSE(root->GLB_DOUBLE_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_FALSE(root->GLB_IS_DRAWING);
  EXPECT_TRUE(shown(DEAL));
  EXPECT_FALSE(shown(YES));
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(double_up_card(slot)->face_down()) << slot;
}

}  // namespace
