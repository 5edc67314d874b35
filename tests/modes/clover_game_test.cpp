// The lucky-clover game on a booted game: one tick chain whatever asks for ticks, none after
// the clock's KILL, a repeated extension request that adds nothing, time in the background
// that counts, the phone's video and offline paths of the time-up screen, and the drawing
// warning that changes nothing and closes on the road to the lobby.
#include <gtest/gtest.h>

#include "../support/game_fixture.h"
#include "modes/clover_game_block_clock.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_warning_drawing_card.h"
#include "ui/open_screen.h"

namespace {

class CloverGame : public GameFixture {
protected:
  CloverGame() : GameFixture({.folder = "vp_clover_game"}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    boot_normal();
    root->GLB_NO_MORE_ADS = 1;  // no interstitial over the game's end
    root->GLB_Date_last_Deluxe_coin_offer = Date();
    root->GLB_CLOVER_amount = 600;
    tap("popup_gameplay_selector/UI_box/btn_lucky_clover");
    advance(1000);  // the menu's fade-out
    ASSERT_TRUE(root->GLB_LUCKY_CLOVER_GAME);
    ASSERT_NE(clock(), nullptr);
  }
  Clover_game_block_clock* clock() const {
    return root->container_table_info_gain->child_as<Clover_game_block_clock>("clover_game_block_clock");
  }
  // Runs the clock to its end and lets the time-up screen open.
  void run_out() {
    advance(181000);
    ASSERT_NE(find_screen<POPUP_Time_up_clover>(*root), nullptr);
  }
};

// The buttons rise into the band along the box's bottom edge, inside the box, clear of the
// bottom bar (at the stage's bottom edge they stood over it); with one button left, the same.
TEST_F(CloverGame, TheTimeUpButtonsRestInsideTheirBox) {
  for (int extensions : {0, 2}) {
    SCOPED_TRACE(extensions);
    root->GLB_count_clover_game_extend = extensions;
    root->CONSTRUCT_popup_Time_up_clover();
    setup_queue().drain();
    advance(1500);
    auto* screen = find_screen<POPUP_Time_up_clover>(*root);
    ASSERT_NE(screen, nullptr);
    const Stage* stage = services().stage.get();
    Rect box = at("popup_Time_up_clover/UI_box")->bounds_in(stage);
    Rect bar = at("bottom_HUD_Actionphase/bg_band")->bounds_in(stage);
    for (const char* path : {"popup_Time_up_clover/Btn_go_to_lobby", "popup_Time_up_clover/Btn_watch_an_ad"}) {
      if (!shown(path)) continue;
      Rect b = at(path)->bounds_in(stage);
      EXPECT_GE(b.x, box.x) << path;
      EXPECT_LE(b.right(), box.right()) << path;
      EXPECT_GE(b.y, box.y) << path;
      EXPECT_LE(b.bottom(), box.bottom()) << path;
      EXPECT_LE(b.bottom(), bar.y) << path;
    }
    screen->close_at_once();
    advance(100);
  }
}

TEST_F(CloverGame, OneTickChainRunsWhateverAsksForATick) {
  const int32_t before = clock()->count_tictac;
  clock()->REFRESH_COUNT_DOWN_CLOVER_GAME();  // an extra tick cancels the pending one
  advance(3050);
  EXPECT_EQ(clock()->count_tictac, before + 1 + 3);
}

TEST_F(CloverGame, NoTickOutlivesTheClock) {
  Clover_game_block_clock* c = clock();
  auto keep = c->self();
  c->KILL();
  const std::string shown = c->timeleft_txt;
  advance(200000);
  EXPECT_EQ(c->timeleft_txt, shown);
  EXPECT_FALSE(root->GLB_END_OF_CLOVER_GAME);
  EXPECT_EQ(find_screen<POPUP_Time_up_clover>(*root), nullptr);
}

TEST_F(CloverGame, LeavingThroughTheBarStopsTheClock) {
  Clover_game_block_clock* c = clock();
  auto keep = c->self();
  tap("bottom_HUD_Actionphase/BTN_lobby_back");
  advance(200000);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_FALSE(root->GLB_END_OF_CLOVER_GAME);
  EXPECT_EQ(find_screen<POPUP_Time_up_clover>(*root), nullptr);
}

TEST_F(CloverGame, ARepeatedExtensionRequestAddsNothing) {
  run_out();
  root->GLB_TIME_EXTENDED_ADS_CLOVER = 2;
  root->CALL_TIME_EXTENDED_CLOVER_GAME();
  const double started = root->GLB_Date_Clover_Game_Start.getTime();
  advance(30000);
  root->CALL_TIME_EXTENDED_CLOVER_GAME();  // a second reward for the same video
  EXPECT_DOUBLE_EQ(root->GLB_Date_Clover_Game_Start.getTime(), started);
  advance(50);
  EXPECT_EQ(clock()->count_tictac, 30);
}

TEST_F(CloverGame, AnExtensionBlinksOnlyInItsOwnLastThirtySeconds) {
  run_out();
  root->GLB_TIME_EXTENDED_ADS_CLOVER = 2;
  root->CALL_TIME_EXTENDED_CLOVER_GAME();
  advance(60250);  // tick 60 of 120 and a quarter second
  EXPECT_DOUBLE_EQ(clock()->alpha, 1);
  advance(31000);  // tick 91: the blink is fading
  EXPECT_EQ(clock()->count_tictac, 91);
  EXPECT_LT(clock()->alpha, 1);
  EXPECT_GT(clock()->alpha, 0);
}

TEST_F(CloverGame, TimeAwayCountsAndEndsTheRunAtTheNextTick) {
  root->deactivate();
  services().manual_clock->set(services().clock->now_ms() + 200000);
  root->activate();
  advance(1100);
  EXPECT_TRUE(root->GLB_END_OF_CLOVER_GAME);
  EXPECT_EQ(clock()->timeleft_txt, "00:00");
}

TEST_F(CloverGame, PhoneAsksForAVideoOnceAndOfflineCountsNothing) {
  services().runtime.version = "AND 33,0,0";
  run_out();
  root->I_C = false;
  tap("popup_Time_up_clover/Btn_watch_an_ad");
  EXPECT_EQ(root->GLB_count_clover_game_extend, 0);
  EXPECT_NE(root->getChildByName("popup_msg_IC_infostatus"), nullptr);
  EXPECT_NE(find_screen<POPUP_Time_up_clover>(*root), nullptr);
  if (DisplayObject* message = root->getChildByName("popup_msg_IC_infostatus")) root->removeChild(message);
  root->I_C = true;
  tap("popup_Time_up_clover/Btn_watch_an_ad");
  EXPECT_EQ(root->GLB_count_clover_game_extend, 1);
  EXPECT_EQ(root->GLB_Ad_unit, "clover_game_extended");
  EXPECT_EQ(root->GLB_TOTAL_ADS_REWARDED, 0);  // counted when the video pays
  EXPECT_TRUE(root->GLB_END_OF_CLOVER_GAME);
  EXPECT_NE(find_screen<POPUP_Time_up_clover>(*root), nullptr);
}

TEST_F(CloverGame, DrawingWarningChangesNothingAndTheLobbyRoadClosesIt) {
  tap("bottom_HUD_Actionphase/BTN_Deal");
  advance(100);
  ASSERT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
  const double cash = root->GLB_CASH_AMOUNT;
  const int32_t clovers = root->GLB_CLOVER_amount;
  root->CONSTRUCT_popup_Warning_drawing_card();
  root->CONSTRUCT_popup_Warning_drawing_card();
  advance(10);
  EXPECT_EQ(count_named("popup_Warning_drawing_card"), 1);
  tap("bottom_HUD_Actionphase/BTN_Deal");  // lands on the warning's backdrop
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_EQ(root->GLB_CLOVER_amount, clovers);
  EXPECT_TRUE(root->GLB_LUCKY_CLOVER_GAME);
  root->MAIN_MENU_LAUNCHER();
  EXPECT_TRUE(find_screen<POPUP_Warning_drawing_card>(*root)->closing());
  advance(300);
  EXPECT_EQ(find_screen<POPUP_Warning_drawing_card>(*root), nullptr);
}

}  // namespace
