// The play-screen launcher: what every opening builds, where the boxes and the card row go,
// and the texts each opening resets.
#include "play_fixture.h"

namespace {

class PlayLauncher : public PlayFixture {};

TEST_F(PlayLauncher, FirstOpeningPlacesTheBoxesUnderTheTable) {
  // The choice made in the main menu has to reach the root's fields, and both special modes must
  // be off for a normal opening.
  EXPECT_EQ(root->GLB_GAMEPLAY_SELECTED, "JACK_OR_BETTER");
  EXPECT_FALSE(root->GLB_TOURNAMENT_GAME);
  EXPECT_FALSE(root->GLB_LUCKY_CLOVER_GAME);
  EXPECT_EQ(root->GLB_MISE_ID, 2);
  EXPECT_EQ(root->GLB_MISE_VALUE, 25);
  EXPECT_EQ(root->getChildByName("popup_gameplay_selector"), nullptr);

  DisplayObject* result = at("info_BOX_results");
  DisplayObject* win = at("info_BOX_win");
  ASSERT_NE(result, nullptr);
  ASSERT_NE(win, nullptr);
  const double dr = root->DEVICE_RATIO;
  EXPECT_DOUBLE_EQ(result->x, services().stage->stageWidth() / 2.0);
  // The box is placed by its centre, so adding half its height puts its top edge on the pay
  // table's bottom. At ratio 1 a box 40 high gets y = 180 + 20 = 200.
  EXPECT_DOUBLE_EQ(result->y, 180 * dr + result->height() / 2);
  EXPECT_DOUBLE_EQ(win->x, root->container_table_info_gain->x + 1060 * dr - win->width() / 3);
  EXPECT_DOUBLE_EQ(win->y, 180 * dr + win->height() / 2);
  EXPECT_EQ(text("info_BOX_results/Results_txt"), "GOOD LUCK!");
  EXPECT_EQ(text("info_BOX_win/Win_txt"), "");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "TAP DEAL TO PLAY!");

  // The card row's centre line, from the bar's two references as they stood at its set-up.
  DisplayObject* band = at("bottom_HUD_Actionphase/Bounding_box_credit_band");
  DisplayObject* base = at("bottom_HUD_Actionphase/Bounding_box");
  const double h = services().stage->stageHeight();
  const double board_y = root->Board_Container->y;
  // The free height between table and bar is halved, then half the credit band is added. With
  // ratio 1, a stage 640 high, a bar of 160 and a band of 40, this gives 180 + 20 + 300 / 2 = 350.
  EXPECT_NEAR(board_y, 180 * dr + band->height() / 2 + (h - (180 * dr + bar()->height())) / 2, 1e-9);
  EXPECT_NEAR(band->height() + base->height(), 120 * dr, 1e-9);
}

TEST_F(PlayLauncher, ASecondOpeningResetsTextsAndLeavesOneOfEach) {
  root->DISPLAY_MSG_INFO_RESULT("YOU WIN!");
  root->DISPLAY_MSG_INFO_WIN("WIN 3");
  // A hint that is already shown keeps its text, so the old one must go before the next line can
  // put up a different one.
  root->CALL_KILL_INFO_BOX_OVERLAY();
  root->CONSTRUCT_POPUP_BOX_INFO_OVERLAY("PLAY AGAIN!");
  // The launcher runs with the bar still open, which is the case where pieces could be built
  // twice.
  root->ACTION_PHASE_LAUNCHER_GAMEPLAY();
  setup_queue().drain();
  EXPECT_EQ(text("info_BOX_results/Results_txt"), "GOOD LUCK!");
  EXPECT_EQ(text("info_BOX_win/Win_txt"), "");
  EXPECT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "PLAY AGAIN!");  // a shown hint keeps its text
  int backgrounds = 0;
  for (const DisplayPtr& child : root->children()) backgrounds += child->name == "bg_UI_actionPhase";
  EXPECT_EQ(backgrounds, 1);
  EXPECT_EQ(root->Board_Container->numChildren(), 5);
  EXPECT_EQ(root->GLB_BET_MULTIPLIER, 3);  // the bar survived: no second advance
}

TEST_F(PlayLauncher, TallerStagePlacesTheRowInTheFreeBand) {
  services().stage->resize(1136, 852);  // squarer than the design: scaled by width
  setup_queue().drain();
  // A bar that is still open survives the launcher, so it is closed first to have a new one built
  // at the new ratio.
  root->close_bottom_HUD_Actionphase();
  root->ACTION_PHASE_LAUNCHER_GAMEPLAY();
  setup_queue().drain();
  const double dr = root->DEVICE_RATIO;
  // At ratio 1 the test would only repeat the design size.
  ASSERT_NE(dr, 1);
  const double bar_top = services().stage->stageHeight() - bar()->height();
  const double half_row = root->Board_Container->height() / 2;
  EXPECT_GT(root->Board_Container->y - half_row, 180 * dr);
  // The row's y is its centre line, so half its height is added to get the lower edge. One unit of
  // overlap with the bar is tolerated.
  EXPECT_LT(root->Board_Container->y + half_row, bar_top + 1);
  EXPECT_NEAR(root->Board_Container->x * 2 + root->Board_Container->width(), 1136, 1e-9);
}

}  // namespace
