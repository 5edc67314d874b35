// The bottom bar: its first state, the deal guard, BET, the denomination, the looks by round
// step, the double-up offer, the light sweep, the info-notice counter and the lobby.
#include "platform/sdl/render.h"
#include "play_fixture.h"
#include "services/popup_missing_credit.h"
#include "table/gauges.h"
#include "ui/open_screen.h"

namespace {

// Path prefix with its trailing slash, so that a piece's name can be appended directly. The
// fixture's helpers take such slash-separated paths and walk from child to child.
const std::string BAR = "bottom_HUD_Actionphase/";

// The tests rely on the state the fixture leaves after opening a table: 3 coins, denomination id 2
// (worth 25) and round step 1. Expected values such as BET 4 after one tap count from there.
class PlayBar : public PlayFixture {};

TEST_F(PlayBar, FirstOpeningAdvancesTheCoinsAndStartsUndimmed) {
  EXPECT_EQ(text(BAR + "BTN_BET_MULTIPLIER/Bet_txt"), "BET 3");
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 3);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DEAL");
  // The id is an index, not an amount: in these tests id 0 goes with 1, id 1 with 5, id 2 with 25
  // and id 4 with 500.
  EXPECT_EQ(bar()->mise_id, 2);
  ASSERT_NE(at(BAR + "mise"), nullptr);
  for (const char* button : {"BTN_Deal", "BTN_Bet_minus", "BTN_Bet_plus", "BTN_BET_MULTIPLIER", "BTN_lobby_back"})
    EXPECT_FALSE(dimmed(BAR + button)) << button;
  EXPECT_FALSE(shown(BAR + "BTN_Double_yes"));
  EXPECT_FALSE(shown(BAR + "BTN_Double_no"));
  EXPECT_FALSE(shown(BAR + "CREDIT_GAUGE_TOURNAMENT"));
  EXPECT_FALSE(shown(BAR + "BEAM_BORDER_SPRITE"));
  // The card row sits between the pay table's bottom (180) and the bar's top.
  const double bar_top = services().stage->stageHeight() - bar()->height();
  EXPECT_GT(root->Board_Container->y, 180);
  EXPECT_LT(root->Board_Container->y, bar_top);
  // x is the left margin, so twice x plus the width equals the stage width only when the right
  // margin is the same, which means the row is centred.
  EXPECT_NEAR(root->Board_Container->x * 2 + root->Board_Container->width(), services().stage->stageWidth(), 1e-9);
}

// The mission gauge shows the mission's score and target from the table's first frame.
TEST_F(PlayBar, MissionGaugeShowsScoreAndTargetAtOpening) {
  // A target above zero proves that a mission is loaded; without this check a label of "0/0" could
  // pass. The expected text is built from the live fields, so the test does not depend on which
  // mission it is.
  ASSERT_GT(root->GLB_MISSION_SCORE_TO_REACH, 0);
  const std::string expected =
      std::to_string(root->GLB_MISSION_SCORE) + "/" + std::to_string(root->GLB_MISSION_SCORE_TO_REACH);
  EXPECT_EQ(text(BAR + "BOX_Cash_info/GAUGE_MISSION/tf_mission_info_txt"), expected);
  // The cast also checks the class: a piece of this name that is not a RizuzorGauge gives null,
  // just as a missing one does.
  EXPECT_NE(dynamic_cast<RizuzorGauge*>(at(BAR + "BOX_Cash_info/GAUGE_STAR_AMOUNT")), nullptr);
}

// "Lvl N" reads on its star: light letters outlined in dark, centred on the star and, up to
// level 99, no wider than it (it was dark brown and wider than the star).
TEST_F(PlayBar, TheLevelReadsOnItsStar) {
  ASSERT_TRUE(install_desktop_font_metrics());
  const Stage* stage = services().stage.get();
  for (int32_t level : {1, 42, 99}) {
    SCOPED_TRACE(level);
    root->GLB_LEVEL_XP_PLAYER = level;
    root->UPDATE_DISPLAY_LVL();
    auto* field = dynamic_cast<TextField*>(at(BAR + "BOX_Cash_info/LVL_amount_txt"));
    DisplayObject* star = at(BAR + "BOX_Cash_info/star");
    ASSERT_TRUE(field && star);
    EXPECT_EQ(field->text(), "Lvl " + std::to_string(level));
    // The shifts pick red, green and blue out of 0xRRGGBB, and each must reach 0xC0 (192). A
    // yellow such as 0xFEF17A would fail on its blue part, 0x7A (122).
    for (int shift : {16, 8, 0}) EXPECT_GE((field->format.color >> shift) & 0xFF, 0xC0u);
    EXPECT_FALSE(field->filters.empty());
    const Rect on = star->bounds_in(stage), box = field->bounds_in(stage);
    // textWidth() is in the field's own units while the star is measured on the stage, so the
    // ratio of the field's stage width to its own width converts one to the other.
    const double scale = box.width / field->fieldWidth;
    EXPECT_LE(field->textWidth() * scale, on.width + 1e-9);
    EXPECT_NEAR(box.x + box.width / 2, on.x + on.width / 2, 1);
  }
  // The metrics are installed through a free function, not held by the fixture, so they are put
  // back here for the tests that follow.
  install_font_metrics(nullptr);
}

TEST_F(PlayBar, BetCyclesOneToFiveAndMovesTheSelectedColumn) {
  // The first opening has already moved the pay table's column to three coins.
  DisplayObject* column = root->container_table_info_gain->getChildByName("flat_shape_selected_bet");
  ASSERT_NE(column, nullptr);
  // The arrays are indexed directly by the number of coins, 1 to 5, so six entries are needed;
  // entry 0 is not a bet.
  ASSERT_GE(root->GLB_arr_redShape_pozX.size(), 6u);
  EXPECT_EQ(column->x, 471);
  EXPECT_NEAR(column->width(), 117, 1e-9);

  // Starting from 3 coins, five taps visit each bet once, including the wrap from 5 to 1, and end
  // on 3 again, which the refusal check below relies on.
  const int expected[] = {4, 5, 1, 2, 3};
  for (int coins : expected) {
    tap(BAR + "BTN_BET_MULTIPLIER");
    advance(250);  // past the press feedback
    EXPECT_EQ(root->GLB_BET_MULTIPLIER, coins);
    EXPECT_EQ(text(BAR + "BTN_BET_MULTIPLIER/Bet_txt"), "BET " + std::to_string(coins));
    EXPECT_EQ(column->x, root->GLB_arr_redShape_pozX[coins]);
    EXPECT_NEAR(column->width(), root->GLB_arr_redShape_Width[coins], 1e-9);
  }
  // While a double-up is on offer the bet is frozen, so the tap must leave the 3 coins as they
  // are.
  root->GLB_DOUBLE_GAME = true;
  tap(BAR + "BTN_BET_MULTIPLIER");
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 3);
}

// A tap during a button's bounce is handled like any other; only the handler's guards decide.
TEST_F(PlayBar, TapsDuringTheBounceAreHandled) {
  tap(BAR + "BTN_Bet_plus");
  advance(50);
  tap(BAR + "BTN_Bet_plus");
  // Both taps counted: id 2 went to 3 and then 4, although the second came only 50 ms after the
  // first. The root and the bar each hold an id, and the two must agree.
  EXPECT_EQ(root->GLB_MISE_ID, 4);
  EXPECT_EQ(bar()->mise_id, 4);
  EXPECT_EQ(root->GLB_MISE_VALUE, 500);

  tap(BAR + "BTN_BET_MULTIPLIER");
  tap(BAR + "BTN_BET_MULTIPLIER");
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 5);

  // DEAL at 0, 50 and 350 ms: the first deals, the two others are refused by the round step
  // and the drawing flag, yet each moves the info counter.
  root->GLB_BET_MULTIPLIER = 1;
  // The bar's own id is set along with the root's, as they are separate fields. One coin at a
  // denomination of 1 makes a deal cost exactly 1, which the cash check below counts on.
  root->GLB_MISE_ID = bar()->mise_id = 0;
  root->GLB_MISE_VALUE = 1;
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  const double counter = root->GLB_COUNTER_INFO_FLASH;
  const double cash = root->GLB_CASH_AMOUNT;
  tap(BAR + "BTN_Deal");
  advance(50);
  tap(BAR + "BTN_Deal");
  advance(300);
  tap(BAR + "BTN_Deal");
  EXPECT_EQ(root->GLB_COUNTER_INFO_FLASH, counter + 3);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash - 1);  // one deal paid
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
}

TEST_F(PlayBar, DealNeedsTheCoinsWithFractionsCounted) {
  root->GLB_BET_MULTIPLIER = 2;
  // Two coins need 2 credits and 49.5 / 25 gives 1.98. Rounding that to 2 would let the deal
  // through, so the comparison has to keep the fraction.
  root->GLB_CASH_AMOUNT = 49.5;  // 1.98 credits at 25
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  tap(BAR + "BTN_Deal");
  EXPECT_NE(root->getChildByName("popup_missing_credit"), nullptr);
  EXPECT_EQ(root->getChildByName("popup_Box_info_overlay"), nullptr);  // the hint goes anyway
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, 49.5);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DEAL");
  EXPECT_FALSE(dimmed(BAR + "BTN_Deal"));

  close_screen<POPUP_missing_credit>(*root);
  advance(500);
  // 50 / 25 is exactly 2 credits: having just enough is accepted, and the deal takes the cash down
  // to 0.
  root->GLB_CASH_AMOUNT = 50;
  tap(BAR + "BTN_Deal");
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, 0);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DRAW");
}

TEST_F(PlayBar, LooksFollowTheRoundStepAndTheLockHoldsDeal) {
  // Ranks come first, then suits. The hand holds no pair, straight or flush, so nothing is won and
  // no double-up offer gets in the way of the looks being checked.
  queue_deal({3, 7, 9, 11, 4}, {0, 2, 1, 3, 0});
  // Raised by hand so that the check after the tap proves that dealing clears it.
  root->GLB_BIG_HAND_DETECTED = true;
  tap(BAR + "BTN_Deal");
  EXPECT_FALSE(root->GLB_BIG_HAND_DETECTED);
  for (const char* button : {"BTN_Deal", "BTN_Bet_minus", "BTN_Bet_plus", "BTN_BET_MULTIPLIER", "BTN_lobby_back"})
    EXPECT_TRUE(dimmed(BAR + button)) << button;

  // While the cards land, DRAW does nothing but the tap still counts.
  advance(300);
  // Read after the dealing tap, so the difference below counts only the refused DRAW tap.
  const double counter = root->GLB_COUNTER_INFO_FLASH;
  // Even a refused tap must clear this flag, so the clearing cannot depend on the draw going
  // ahead.
  root->GLB_VERY_BIG_HAND_DETECTED = true;
  tap(BAR + "BTN_Deal");
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DRAW");
  EXPECT_EQ(root->GLB_COUNTER_INFO_FLASH, counter + 1);
  EXPECT_FALSE(root->GLB_VERY_BIG_HAND_DETECTED);

  advance(300);  // 0.6 s: holding
  EXPECT_FALSE(dimmed(BAR + "BTN_Deal"));
  EXPECT_TRUE(dimmed(BAR + "BTN_lobby_back"));
  tap(BAR + "BTN_lobby_back");  // during a hand the lobby does nothing
  EXPECT_EQ(bar()->closing(), false);

  // Five cards are queued because none is held and every slot is replaced. The drawn hand loses
  // too, so the round goes straight back to step 1.
  queue_draw({5, 12, 13, 2, 6}, {1, 1, 2, 3, 2});
  tap(BAR + "BTN_Deal");
  EXPECT_EQ(root->GLB_ROUND_STEP, 3);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DEAL");
  // The label is already DEAL at step 3, but the button stays dimmed until the drawn cards have
  // landed and the step is 1 again. Label and look therefore change at different moments.
  EXPECT_TRUE(dimmed(BAR + "BTN_Deal"));
  advance(600);
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
  for (const char* button : {"BTN_Deal", "BTN_Bet_minus", "BTN_BET_MULTIPLIER", "BTN_lobby_back"})
    EXPECT_FALSE(dimmed(BAR + button)) << button;
  EXPECT_EQ(text("info_BOX_results/Results_txt"), "GAME OVER!");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "PLAY AGAIN!");
}

TEST_F(PlayBar, DenominationStepsWithinItsGuards) {
  tap(BAR + "BTN_Bet_minus");
  EXPECT_EQ(root->GLB_MISE_ID, 1);
  EXPECT_EQ(root->GLB_MISE_VALUE, 5);
  EXPECT_EQ(bar()->mise_id, 1);
  ASSERT_NE(at(BAR + "mise"), nullptr);
  advance(250);
  tap(BAR + "BTN_Bet_minus");
  advance(250);
  tap(BAR + "BTN_Bet_minus");  // already the lowest
  EXPECT_EQ(root->GLB_MISE_ID, 0);
  advance(250);

  // Exactly 3 credits: plus is shown undimmed, yet a tap needs more than 3.
  root->GLB_CASH_AMOUNT = 3;
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  // The look is worked out by this call, separately from the tap's own guard. The look accepts 3
  // credits and the tap refuses them, so an undimmed button does not promise a step.
  bar()->CHECK_BET_PLUS_STATUS_TO_APPLY();
  EXPECT_FALSE(dimmed(BAR + "BTN_Bet_plus"));
  tap(BAR + "BTN_Bet_plus");
  EXPECT_EQ(root->GLB_MISE_ID, 0);
  root->GLB_CASH_AMOUNT = 2;
  root->REFRESH_CREDITS_AMOUNT_DISPLAY();
  bar()->CHECK_BET_PLUS_STATUS_TO_APPLY();
  EXPECT_TRUE(dimmed(BAR + "BTN_Bet_plus"));
}

TEST_F(PlayBar, CloverGameShowsOneAndAsksInsteadOfStepping) {
  root->GLB_LUCKY_CLOVER_GAME = true;
  bar()->INIT_MISE_DISPLAY();
  // Only the bar's id drops to 0 for display; the root's stays at 2, as checked after the tap.
  // Code that needs the real denomination id cannot take it from the bar here.
  EXPECT_EQ(bar()->mise_id, 0);
  tap(BAR + "BTN_Bet_plus");
  EXPECT_NE(root->getChildByName("popup_CLOVER_info_bet"), nullptr);
  EXPECT_EQ(root->GLB_MISE_ID, 2);
  // The handler is called directly, so this check does not depend on a tap getting past the popup
  // that has just opened.
  bar()->bet_multiplier();  // BET still cycles the coins
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 4);
}

TEST_F(PlayBar, DoubleUpOfferAndCollect) {
  root->GLB_GAMEPHASE_LAUNCHED = true;
  // The gain is per coin: 20 times 3 coins is 60 credits, and at 25 each that makes the 1500 set
  // on the next line.
  root->GLB_LAST_GAIN = 20;  // 60 credits at 3 coins
  root->GLB_CURRENT_COIN_GAIN = 1500;
  // A count of 11 is enough for the collect below to open the rating popup, which also restarts
  // the count at 0.
  root->count_reminder_rateme = 11;
  bar()->Show_double_proposal();
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  EXPECT_TRUE(shown(BAR + "BTN_Double_yes"));
  EXPECT_TRUE(shown(BAR + "BTN_Double_no"));
  EXPECT_FALSE(shown(BAR + "BTN_Deal"));
  EXPECT_FALSE(shown(BAR + "BTN_BET_MULTIPLIER"));

  root->GLB_IS_DRAWING = true;  // refused while cards are drawn
  tap(BAR + "BTN_Double_no");
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  root->GLB_IS_DRAWING = false;

  tap(BAR + "BTN_Double_no");
  EXPECT_FALSE(root->GLB_DOUBLE_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_EQ(root->GLB_STAT_TOTAL_COIN_EARNED, 60 * 25);
  EXPECT_EQ(root->GLB_WIN_DOUBLE_TOTAL, 1);
  EXPECT_EQ(root->GAIN_Rate_me, 1500);
  EXPECT_EQ(root->count_reminder_rateme, 0);
  EXPECT_NE(root->getChildByName("popup_Rateme"), nullptr);
  EXPECT_TRUE(shown(BAR + "BTN_Deal"));
  EXPECT_FALSE(shown(BAR + "BTN_Double_no"));
}

TEST_F(PlayBar, DoubleUpYesStartsThePickOnce) {
  bar()->Show_double_proposal();
  tap(BAR + "BTN_Double_yes");
  EXPECT_EQ(root->GLB_DOUBLEGAME_STEP, 1);
  // This is the flag that refuses a collect in the test above, so accepting the offer locks out
  // the other button as well.
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_EQ(text("info_BOX_results/Results_txt"), "SELECT HIGHER CARD");
  EXPECT_TRUE(dimmed(BAR + "BTN_Double_yes"));
  EXPECT_TRUE(dimmed(BAR + "BTN_Double_no"));
  tap(BAR + "BTN_Double_no");  // the pick is under way
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
}

TEST_F(PlayBar, SweepRunsAndRepeatsUntilTheBarCloses) {
  // The shared pointer keeps the beam alive after the bar is closed, so the last check can still
  // ask the scheduler about it.
  std::shared_ptr<DisplayObject> kept_beam = at(BAR + "BEAM_BORDER_SPRITE")->self();
  DisplayObject* beam = kept_beam.get();
  bar()->EFFECT_BEAMS_BORDER();
  EXPECT_TRUE(beam->visible);
  advance(750);
  EXPECT_GT(beam->x, 0);
  advance(750);
  EXPECT_FALSE(beam->visible);
  // At the end of a pass the beam is parked one full width to the left, out of the bar, ready for
  // the next pass.
  EXPECT_EQ(beam->x, -beam->width());
  advance(4000);
  EXPECT_TRUE(beam->visible);
  // With the bar held here and the beam held above, neither is destroyed by the close. The tween
  // must then have been stopped by the closing itself.
  auto keep = bar()->self();
  root->close_bottom_HUD_Actionphase();
  EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  EXPECT_FALSE(services().scheduler.is_tweening(beam));
}

TEST_F(PlayBar, InfoCounterCyclesAndStartsTheSweepAtThreeAndSix) {
  root->GLB_CASH_AMOUNT = 0;  // every tap is refused: only the counter moves
  // A full piggy makes its notice due, so the second call below has something to open.
  root->GLB_PIGGY_TOTAL_AMOUNT = root->GLB_PIGGY_MAX_REACH;
  root->GLB_COUNTER_INFO_FLASH = 3;
  bar()->LaunchDeal();
  EXPECT_TRUE(shown(BAR + "BEAM_BORDER_SPRITE"));
  EXPECT_EQ(root->getChildByName("popup_info_flash_piggy"), nullptr);
  bar()->LaunchDeal();
  EXPECT_NE(root->getChildByName("popup_info_flash_piggy"), nullptr);
  // The count wraps here: the call at 13 gives 0 rather than 14, so the cycle has 14 values.
  root->GLB_COUNTER_INFO_FLASH = 13;
  bar()->LaunchDeal();
  EXPECT_EQ(root->GLB_COUNTER_INFO_FLASH, 0);
}

TEST_F(PlayBar, LobbyLeadsToTheMenuAndTheNextOpeningHasOneOfEachPiece) {
  tap(BAR + "BTN_BET_MULTIPLIER");  // 4 coins
  advance(250);
  tap(BAR + "BTN_lobby_back");
  EXPECT_EQ(bar(), nullptr);
  EXPECT_NE(root->getChildByName("popup_gameplay_selector"), nullptr);
  EXPECT_EQ(root->getChildByName("popup_Box_info_overlay"), nullptr);
  EXPECT_EQ(root->container_table_info_gain->numChildren(), 0);
  advance(500);
  tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
  advance(1000);
  ASSERT_NE(bar(), nullptr);
  // 4 coins became 5. A second advance would have wrapped to 1, so this also shows that only one
  // bar was set up.
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 5);  // the new bar advanced it once
  int bars = 0, results = 0, wins = 0, hints = 0;
  // Pieces are counted by name because a lookup by name returns a single child and would hide a
  // duplicate. Each comparison adds 0 or 1.
  for (const DisplayPtr& child : root->children()) {
    bars += child->name == "bottom_HUD_Actionphase";
    results += child->name == "info_BOX_results";
    wins += child->name == "info_BOX_win";
    hints += child->name == "popup_Box_info_overlay";
  }
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(hints, 1);
  // Five children are the five card backs alone, with nothing left over from the table that was
  // closed.
  EXPECT_EQ(root->Board_Container->numChildren(), 5);
  EXPECT_EQ(text("info_BOX_results/Results_txt"), "GOOD LUCK!");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "TAP DEAL TO PLAY!");
}

TEST_F(PlayBar, TournamentLayoutHidesTheMoneyPieces) {
  root->GLB_TOURNAMENT_GAME = true;
  root->GLB_CREDITS_TOURNAMENT = 4;
  // The bar is already open with the normal layout, so the setup is run again for the tournament
  // flag and credits to show.
  bar()->GENERAL_INIT();
  for (const char* piece : {"mise", "BOX_Cash_info", "BTN_Bet_minus", "BTN_Bet_plus", "BTN_BET_MULTIPLIER",
                            "BOX_CREDITS_IAP", "Block_mise", "BTN_Double_no"})
    EXPECT_FALSE(shown(BAR + piece)) << piece;
  EXPECT_TRUE(shown(BAR + "CREDIT_GAUGE_TOURNAMENT"));
  EXPECT_EQ(text(BAR + "CREDIT_GAUGE_TOURNAMENT/Credit_tournament_txt"), "4");
  tap(BAR + "BTN_Deal");  // 4 - 5 < 0: no deal
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
  EXPECT_EQ(text(BAR + "BTN_Deal/btn_deal_txt"), "DEAL");
}

}  // namespace
