// The joker rescue of a lost double-up: when it opens, paying with a joker, the price box
// without one, closing, and taps during its closing animation.
#include <gtest/gtest.h>

#include <ostream>

#include "doubleup_fixture.h"
#include "root_fixture.h"

namespace {

// The popup is looked up by name as a direct child of root, so RESCUE has no slash. The other
// three are slash-separated paths from root, handed to the fixture's tap and shown.
const char* const RESCUE = "POPUP_JOKER_DOUBLEUP";
const char* const PAY = "POPUP_JOKER_DOUBLEUP/UI_box/BTN_pay";
const char* const CLOSE = "POPUP_JOKER_DOUBLEUP/UI_box/Btn_close_ok";
const char* const YES = "bottom_HUD_Actionphase/BTN_Double_yes";

// Brings a test to the open rescue popup. The helper has to return void because the ASSERT_ macros
// leave a function with a plain return.
class JokerRescue : public DoubleUpFixture {
protected:
  // A full house (9 per coin: 27 credits, cash 2400), doubled and lost on the first pick; the
  // rescue screen has opened and settled.
  void lose_after_full_house(double jokers) {
    root->GLB_JOKER_SC_AMOUNT = jokers;
    // Holding slots 0 to 3 swaps only the king for the eight of spades, giving 3 3 3 8 8. Cash
    // goes 1800 - 75 + 27 * 25 = 2400. The size of the hand matters: for a smaller win RescueRule
    // expects no rescue at the first double.
    play_hand("3s 3h 3d 8c Kh", {0, 1, 2, 3}, "8s");
    ASSERT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2400);
    double_up(1, "Ts 5h 9d Jc Kh");
    // Slot 1 is the five, which loses to the ten in slot 0.
    pick(1);
    ASSERT_EQ(result_line(), "GAME OVER");
    // 999 ms and then 1 ms pin the delay to exactly one second; a popup that came earlier or later
    // would fail one of the two checks.
    advance(999);
    ASSERT_EQ(root->getChildByName(RESCUE), nullptr);
    advance(1);
    ASSERT_NE(root->getChildByName(RESCUE), nullptr);
    advance(1000);  // the box has slid in
  }
};

TEST_F(JokerRescue, OpensOneSecondAfterTheLossAndLeavesTheOtherCardsFaceDown) {
  lose_after_full_house(1);
  // The loss is not counted while the rescue is open, since paying can still undo it. Only closing
  // the popup counts it, as the last popup test shows.
  EXPECT_EQ(root->GLB_STAT_DOUBLE_LOOSE, 0);
  EXPECT_EQ(root->getChildByName("popup_Box_info_overlay"), nullptr);
  // Two seconds have passed since the pick. After a loss without a rescue these cards would have
  // been turned by 1.2 s.
  for (int slot = 2; slot <= 4; ++slot) EXPECT_TRUE(double_up_card(slot)->face_down()) << slot;
  EXPECT_TRUE(shown("POPUP_JOKER_DOUBLEUP/UI_box/JOKER_COST_BOX_SC"));
  EXPECT_FALSE(shown("POPUP_JOKER_DOUBLEUP/UI_box/JOKER_COST_BOX_HC"));
  // The yes and no buttons and the cards are inert meanwhile.
  tap(YES);
  pick(2);
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 1);
  EXPECT_TRUE(double_up_card(2)->face_down());
}

TEST_F(JokerRescue, PayWithTheOnlyJokerTurnsTheLossIntoATie) {
  lose_after_full_house(1);
  tap(PAY);
  EXPECT_DOUBLE_EQ(root->GLB_JOKER_SC_AMOUNT, 0);
  EXPECT_EQ(text("bottom_HUD_Actionphase/BOX_CREDITS_IAP/joker_amount_txt"), "0");
  // The double-up took 27 * 25 = 675, leaving 1725; paying with the joker returns it.
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2400);  // the stake came back
  EXPECT_EQ(result_line(), "PLAY ON!");
  EXPECT_EQ(root->GLB_STAT_DOUBLE_LOOSE, 0);
  advance(200);
  EXPECT_EQ(root->getChildByName(RESCUE), nullptr);
  // 200 + 1000 ms is the same 1.2 s a normal round needs to end. As after a tie, the level stays
  // at 1 and the gain is on offer again.
  advance(1000);
  EXPECT_TRUE(shown(YES));
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 0);
  EXPECT_EQ(root->GLB_X_DOUBLE, 1);
  EXPECT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
}

TEST_F(JokerRescue, TapsDuringTheClosingAnimationDoNothing) {
  lose_after_full_house(2);
  // No time passes between the three taps, so the last two land while the popup is closing. Two
  // jokers are needed here: with only one, a second payment could not show up as a joker too many
  // spent.
  tap(PAY);
  tap(PAY);
  tap(CLOSE);
  EXPECT_DOUBLE_EQ(root->GLB_JOKER_SC_AMOUNT, 1);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2400);
  EXPECT_EQ(result_line(), "PLAY ON!");
  EXPECT_EQ(root->GLB_STAT_DOUBLE_LOOSE, 0);
  advance(1200);
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  EXPECT_TRUE(shown(YES));
}

TEST_F(JokerRescue, WithoutAJokerTheDesktopShowsThePriceAndOnlyCloseActs) {
  lose_after_full_house(0);
  EXPECT_FALSE(shown("POPUP_JOKER_DOUBLEUP/UI_box/JOKER_COST_BOX_SC"));
  EXPECT_EQ(text("POPUP_JOKER_DOUBLEUP/UI_box/JOKER_COST_BOX_HC/Subtitle_pricing_txt"), "Cost : €----");
  tap(PAY);
  EXPECT_NE(root->getChildByName(RESCUE), nullptr);
  // Still 2400 - 675: the tap on pay neither returned the stake nor closed the popup.
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1725);
  tap(CLOSE);
  // The repeated tap must not book the loss twice, so the counter has to read 1 and not 2.
  tap(CLOSE);
  EXPECT_EQ(root->GLB_STAT_DOUBLE_LOOSE, 1);
  EXPECT_EQ(result_line(), "GAME OVER");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "PLAY AGAIN!");
  advance(1200);
  EXPECT_EQ(root->getChildByName(RESCUE), nullptr);
  EXPECT_FALSE(root->GLB_DOUBLE_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_TRUE(shown("bottom_HUD_Actionphase/BTN_Deal"));
}

struct RescueCase {
  const char* what;
  int32_t level;
  bool big, very_big, lucky_clover;
  bool applies;
};

std::ostream& operator<<(std::ostream& os, const RescueCase& c) { return os << c.what; }

// RootFixture is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RescueRule : public RootFixture, public ::testing::WithParamInterface<RescueCase> {};

// The state is written straight into root, so the rule is tested without playing a hand or opening
// the popup.
TEST_P(RescueRule, ByLevelAndTheHandThatStartedTheChain) {
  const RescueCase& c = GetParam();
  root->GLB_X_DOUBLE = c.level;
  root->GLB_BIG_HAND_DETECTED = c.big;
  root->GLB_VERY_BIG_HAND_DETECTED = c.very_big;
  root->GLB_LUCKY_CLOVER_GAME = c.lucky_clover;
  EXPECT_EQ(root->joker_rescue_applies(), c.applies) << c.what;
}

// The bigger the first win, the earlier the rescue: level 3 is enough for a small win, 2 for a
// middle one and 1 for a very big one. The last case sets a high level and both hand flags, so
// only the lucky-clover flag can turn the result to false. Tests are named by index because the
// descriptions hold spaces and commas, which gtest names do not allow.
INSTANTIATE_TEST_SUITE_P(Levels, RescueRule,
                         ::testing::Values(RescueCase{"a small win, first double", 1, false, false, false, false},
                                           RescueCase{"a small win, third double", 3, false, false, false, true},
                                           RescueCase{"a middle win, first double", 1, true, false, false, false},
                                           RescueCase{"a middle win, second double", 2, true, false, false, true},
                                           RescueCase{"a big win, first double", 1, false, true, false, true},
                                           RescueCase{"never in the lucky-clover game", 5, true, true, true, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
