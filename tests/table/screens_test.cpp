// Screens on the root: one screen per display name, a close that runs once, the layer order
// with listed and unlisted screens, the ad-break overlay's clock and the coin-gain notice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "rewards/popup_gain_ads.h"
#include "services/popup_circle_loader_screen.h"
#include "table/popup_jackpot.h"
#include "ui/layer_order.h"
#include "ui/screen.h"

namespace {

class ScreensTest : public GameFixture {
protected:
  // Advancing the clock does not drain the setup queue here. A test has to drain it before it can
  // look up the pieces that a screen's set-up creates.
  ScreensTest() : GameFixture({.folder = "vp_screens", .random_seed = std::nullopt, .drain_on_advance = false}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root();
  }
  // A higher index is drawn nearer the front, which is how the order checks below read it. The
  // name must belong to a child of the root.
  int index_of(const std::string& name) const { return root->getChildIndex(root->getChildByName(name)); }
  // A press and a release at the centre of `object`, the setup queue left alone between them.
  void tap(DisplayObject* object) {
    // A failed assertion leaves only this helper, and the calling test runs on, so a missing
    // control shows up as a failure here followed by others in the test.
    ASSERT_TRUE(object);
    const Point p = centre(object);
    services().stage->pointer_down(p.x, p.y);
    services().stage->pointer_up(p.x, p.y);
  }
};

// Display name and class name are separate columns because they often differ, as with
// "popup_Rateme" and "POPUP_Rateme_bis". The constructors take different arguments, so each is
// wrapped in a function of one common form.
struct ConstructorCase {
  const char* display_name;
  const char* class_name;
  std::function<void(GAME_ROOT&)> open;
};

TEST_F(ScreensTest, EveryConstructorCalledTwiceLeavesOneScreenOfItsName) {
  const std::vector<ConstructorCase> cases{
      {"popup_IAP", "POPUP_IAP", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_IAP(); }},
      {"POPUP_TOURNAMENT_PRELEVEL", "POPUP_TOURNAMENT_Prelevel",
       [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL(); }},
      {"POPUP_JOKER_DOUBLEUP", "POPUP_joker_doubleup", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_DOUBLEUP(); }},
      {"POPUP_JOKER_IAP", "POPUP_joker_IAP", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_IAP(); }},
      {"popup_bonusconnect", "POPUP_bonusconnect", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_BONUS_CONNECTION(); }},
      {"popup_Rateme", "POPUP_Rateme_bis", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_Rateme(); }},
      {"popup_missing_credit", "POPUP_missing_credit", [](GAME_ROOT& g) { g.Construct_POPUP_MISSING_COINS_INFO(); }},
      {"popup_Exclusive_starter", "POPUP_Exclusive_starter_bis",
       [](GAME_ROOT& g) { g.Construct_POPUP_EXCLUSIVE_STARTER(); }},
      {"popup_info_flash_piggy", "POPUP_info_flash_piggy", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_info_flash_piggy(); }},
      {"popup_INFO_FLASH_Clover", "POPUP_INFO_FLASH_Clover",
       [](GAME_ROOT& g) { g.CONSTRUCT_Popup_INFO_FLASH_Clover(); }},
      {"popup_Warning_drawing_card", "POPUP_Warning_drawing_card",
       [](GAME_ROOT& g) { g.CONSTRUCT_popup_Warning_drawing_card(); }},
      {"popup_info_clover_needed", "POPUP_info_clover_needed",
       [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_clover_needed(); }},
      {"popup_Stat_mission", "POPUP_Stat_Mission", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_Stats_mission(); }},
      {"popup_Time_up_clover", "POPUP_Time_up_clover", [](GAME_ROOT& g) { g.CONSTRUCT_popup_Time_up_clover(); }},
      {"popup_info_jackpot_piggy_clover", "POPUP_info_jackpot_piggy_clover",
       [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_jackpot_piggy_clover(); }},
      {"popup_CLOVER_info_bet", "POPUP_CLOVER_info_bet", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_bet_clover(); }},
      {"popup_Gift_notice", "POPUP_Gift_notice", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_GIFT_INFO(); }},
      {"popup_GAIN_Ads_or_Timer_GIFT", "POPUP_GAIN_ADS", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_WB(400); }},
      {"popup_gameplay_selector", "POPUP_gameplay_selector",
       [](GAME_ROOT& g) { g.CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR(); }},
      {"popup_NO_MORE_ADS_INFO", "POPUP_NO_MORE_ADS_INFO",
       [](GAME_ROOT& g) { g.CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO(); }},
      {"popup_circle_loader_screen", "POPUP_circle_loader_screen",
       [](GAME_ROOT& g) { g.Construct_loading_circle_anim(15, "ad break.."); }},
      {"popup_purchased_iap", "POPUP_purchased_iap",
       [](GAME_ROOT& g) { g.Construct_Popup_IAP_purchased_notif("+3", "iap_icon_value_joker"); }},
      {"block_notif_tracing_coin_win", "BLOCK_notif_tracing_coin_win",
       [](GAME_ROOT& g) { g.CONSTRUCT_BLOCK_notif_coin_win(250); }},
      {"popup_jackpot", "POPUP_jackpot", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_JACKPOT(); }},
      {"bottom_HUD_Actionphase", "BOTTOM_HUD_Actionphase",
       [](GAME_ROOT& g) { g.CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE(); }},
      {"info_BOX_results", "INFO_BOX_results", [](GAME_ROOT& g) { g.CONSTRUCTOR_INFO_BOX_RESULT(); }},
      {"info_BOX_win", "INFO_BOX_win", [](GAME_ROOT& g) { g.CONSTRUCTOR_INFO_BOX_WIN(); }},
      {"popup_Box_info_overlay", "POPUP_Box_info_overlay",
       [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_BOX_INFO_OVERLAY("TAP DEAL TO PLAY!"); }},
      {"bar_result_highlight", "Bar_result_highlight", [](GAME_ROOT& g) { g.CONSTRUCTOR_Bar_Result_Highlight(2); }},
      {"ANIM_event_x3", "ANIM_event_x3", [](GAME_ROOT& g) { g.PLAY_ANIM_event_x5(3); }},
      {"anim_event_pair", "ANIM_event_pair", [](GAME_ROOT& g) { g.PLAY_ANIM_event_pair(); }},
      {"anim_event_two_pair", "ANIM_event_two_pair", [](GAME_ROOT& g) { g.PLAY_ANIM_event_two_pair(); }},
      {"anim_event_threekind", "ANIM_event_threekind", [](GAME_ROOT& g) { g.PLAY_ANIM_event_threekind(); }},
      {"anim_event_straight", "ANIM_event_straight", [](GAME_ROOT& g) { g.PLAY_ANIM_event_straight(); }},
      {"anim_event_flush", "ANIM_event_flush", [](GAME_ROOT& g) { g.PLAY_ANIM_event_flush(); }},
      {"anim_event_full", "ANIM_event_full", [](GAME_ROOT& g) { g.PLAY_ANIM_event_full(); }},
      {"anim_event_fourkind", "ANIM_event_fourkind", [](GAME_ROOT& g) { g.PLAY_ANIM_event_four_of_kind(); }},
      {"anim_event_straight_flush", "ANIM_event_straight_flush",
       [](GAME_ROOT& g) { g.PLAY_ANIM_event_straight_flush(); }},
      {"anim_royal_flush", "ANIM_royal_flush", [](GAME_ROOT& g) { g.PLAY_ANIM_event_royal_flush(); }},
  };
  for (const ConstructorCase& c : cases) {
    SCOPED_TRACE(c.display_name);
    // The queue is drained between the calls, so the second one meets a screen that is fully set
    // up. Screens are not closed between cases and pile up on the root, so each constructor also
    // runs with the earlier ones open.
    c.open(*root);
    setup_queue().drain();
    c.open(*root);
    setup_queue().drain();
    EXPECT_EQ(count_named(c.display_name), 1);
    DisplayObject* screen = root->getChildByName(c.display_name);
    ASSERT_TRUE(screen);
    // The class is checked as well as the name, since a screen of another class registered under
    // this name would pass the count.
    EXPECT_EQ(screen->class_name(), c.class_name);
    EXPECT_TRUE(screen->setup_done());
  }
  // The purchase sound plays at both calls, though only one notice opened.
  const auto& played = services().sound->played();
  // The sound therefore cannot depend on whether the notice was really created.
  EXPECT_EQ(std::count(played.begin(), played.end(), "Sound_iap_purchased"), 2);
  // Double-up levels outside 2..7 have no banner.
  root->PLAY_ANIM_event_x5(8);
  EXPECT_FALSE(root->getChildByName("ANIM_event_x8"));
}

// A screen with one control, counting its taps.
class CountingScreen : public Screen {
public:
  CountingScreen() : Screen("CountingScreen") {}
  void setup() override {
    // The name given here is the one under which the test later finds the close control.
    setup_modal("Btn_Settings_Close");
    auto button = std::make_shared<Shape>();
    button->name = "btn_count";
    button->graphics.beginFill(0x00FF00);
    // The square is drawn around its own origin, so the press feedback shrinks it about its
    // middle, and a tap at its centre lands on (400, 300).
    button->graphics.drawRect(-20, -20, 40, 40);
    button->graphics.endFill();
    button->x = 400;
    button->y = 300;
    on_tap(
        addChild(button), [this] { ++taps; }, Feedback::Bounce);
  }
  // Public so that the test can read it. It must stay at 1 once the screen has started to close.
  int taps = 0;
};

TEST_F(ScreensTest, CloseRunsOnceAndControlsGoQuietWhileClosing) {
  auto screen = std::make_shared<CountingScreen>();
  // The name is set before the screen is added, and the root finds it by that name until the close
  // has finished.
  screen->name = "counting";
  root->addChild(screen);
  // The button does not exist until the queued set-up has run.
  setup_queue().drain();
  tap(screen->getChildByName("btn_count"));
  EXPECT_EQ(screen->taps, 1);
  // The press feedback shrinks the control and grows it back.
  EXPECT_LT(screen->getChildByName("btn_count")->scaleX, 1);
  advance(500);
  EXPECT_DOUBLE_EQ(screen->getChildByName("btn_count")->scaleX, 1);

  tap(screen->getChildByName("Btn_Settings_Close"));
  EXPECT_TRUE(screen->closing());
  // The first close has already been started by the tap. Both ways of closing must then report
  // false, so that the closing work cannot run twice.
  EXPECT_FALSE(screen->close());
  EXPECT_FALSE(screen->close_at_once());
  tap(screen->getChildByName("btn_count"));
  EXPECT_EQ(screen->taps, 1);
  advance(100);
  EXPECT_EQ(root->getChildByName("counting"), screen.get());  // still holds its name while closing
  // 100 + 100 ms: the closing animation is over and the screen has left the root. The test's own
  // pointer keeps it alive, so its emptied child list can still be read.
  advance(100);
  EXPECT_FALSE(root->getChildByName("counting"));
  EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(ScreensTest, ConstructorDuringTheClosingAnimationOpensNothingNew) {
  root->CONSTRUCT_Popup_Stats_mission();
  setup_queue().drain();
  auto* stats = dynamic_cast<Screen*>(root->getChildByName("popup_Stat_mission"));
  ASSERT_TRUE(stats);
  tap(stats->getChildByName("Btn_Settings_Close"));
  ASSERT_TRUE(stats->closing());
  // The closing screen still holds its name, so the constructor finds it and adds nothing.
  root->CONSTRUCT_Popup_Stats_mission();
  EXPECT_EQ(root->getChildByName("popup_Stat_mission"), stats);
  advance(250);
  // The call made during the animation was dropped and not saved for later, otherwise a new screen
  // would stand here now.
  EXPECT_FALSE(root->getChildByName("popup_Stat_mission"));
  root->CONSTRUCT_Popup_Stats_mission();
  // With the name free again the constructor works. The screen is a child of the root at once,
  // before any drain of the setup queue.
  EXPECT_TRUE(root->getChildByName("popup_Stat_mission"));
}

TEST_F(ScreensTest, ReopeningAListedScreenReordersAndAnUnlistedOneComesToTheTop) {
  // The background has a place in the layer list and gives the reordering below something to sort
  // against.
  add_named("bg_UI_actionPhase");
  root->CONSTRUCT_POPUP_IAP();
  root->CONSTRUCT_POPUP_JOKER_IAP();
  root->CONSTRUCT_Popup_Stats_mission();
  setup_queue().drain();
  add_named("later_piece");  // unlisted, on top

  // This screen sits below the later piece, and the repeated call neither raises it nor makes a
  // second one.
  root->CONSTRUCT_Popup_Stats_mission();  // changes nothing
  EXPECT_EQ(index_of("later_piece"), root->numChildren() - 1);

  root->CONSTRUCT_POPUP_IAP();  // the shop is listed: raised to its place above the others
  // The shop was opened before the later piece and so lay under it. Both checks together show that
  // the call moved the existing screen up.
  EXPECT_LT(index_of("bg_UI_actionPhase"), index_of("popup_IAP"));
  EXPECT_LT(index_of("later_piece"), index_of("popup_IAP"));

  root->CONSTRUCT_POPUP_JOKER_IAP();  // not listed: brought to the top rather than left below
  EXPECT_EQ(index_of("POPUP_JOKER_IAP"), root->numChildren() - 1);
  EXPECT_EQ(count_named("POPUP_JOKER_IAP"), 1);
}

TEST_F(ScreensTest, UnlistedScreensKeepTheirPlaceAboveTheListedPieceBeneathThem) {
  DisplayObject* old_bg = add_named("bg_UI_actionPhase");
  DisplayObject* bar = add_named("bottom_HUD_Actionphase");
  // Hidden on purpose, so that the last check can tell whether the ordering call shows it again.
  bar->visible = false;
  // The order of these calls sets up the test: the jackpot opens above the bar, and the statistics
  // open above the menu. Each must keep that relation after sorting.
  root->Construct_POPUP_GAIN_JACKPOT();
  add_named("Popup_Settings");  // a plain unlisted child: sinks as before
  root->CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR();
  root->CONSTRUCT_Popup_Stats_mission();  // opened over the main menu
  // Replacing the background puts the new one above every screen, so without sorting it would
  // cover them all.
  root->removeChild(old_bg);
  DisplayObject* bg = add_named("bg_UI_actionPhase");  // a new background lands on top
  setup_queue().drain();

  DisplayObject* menu = root->getChildByName("popup_gameplay_selector");
  // The pieces are given from back to front. The jackpot moves along with the bar beneath it and
  // the statistics with the menu, while the plain settings child drops below all of them.
  order_root_layers(*root, {{bg, true}, {bar, true}, {menu, false}});
  std::vector<std::string> names;
  for (const DisplayPtr& c : root->children()) names.push_back(c->name);
  // The menu's clover-card glow is an effect: it stays just above the menu.
  const std::vector<std::string> expected{"Popup_Settings",    "bg_UI_actionPhase",       "bottom_HUD_Actionphase",
                                          "popup_jackpot",     "popup_gameplay_selector", "glow_energy",
                                          "popup_Stat_mission"};
  // The whole list is compared, so an extra or missing child fails the test as well as a wrong
  // order.
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(bar->visible);
}

TEST_F(ScreensTest, AdBreakOverlayCountsDownAndClosesItself) {
  root->Construct_loading_circle_anim(15, "ad break..");
  setup_queue().drain();
  auto* overlay = root->child_as<POPUP_circle_loader_screen>("popup_circle_loader_screen");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(text("popup_circle_loader_screen/msg_txt"), "ad break..");
  EXPECT_DOUBLE_EQ(overlay->getChildByName("bg_black_transparent")->alpha, 0.6);
  // One millisecond short of the first tick, so the count must still be at its start value of 15.
  advance(999);
  EXPECT_EQ(overlay->count, 15);
  advance(1);
  EXPECT_EQ(text("popup_circle_loader_screen/count_txt"), "14");
  // 14 seconds have passed in all, and 15 - 14 = 1. The overlay must still be open at this point.
  advance(13000);
  EXPECT_EQ(text("popup_circle_loader_screen/count_txt"), "1");
  EXPECT_FALSE(overlay->closing());
  advance(1000);  // 15 s: the close begins and the count reaches 0
  EXPECT_TRUE(overlay->closing());
  EXPECT_EQ(text("popup_circle_loader_screen/count_txt"), "0");
  root->Construct_loading_circle_anim(15, "again");  // still open under its name: nothing new
  EXPECT_EQ(root->getChildByName("popup_circle_loader_screen"), overlay);
  // The closing animation takes 200 ms, after which the name is free.
  advance(200);
  EXPECT_FALSE(root->getChildByName("popup_circle_loader_screen"));
  advance(5000);  // nothing left running
  // An empty schedule shows that the repeating count was stopped with the overlay and does not go
  // on ticking for a removed screen.
  EXPECT_FALSE(services().scheduler.next_due());
}

TEST_F(ScreensTest, AShortAdBreakClosesBeforeItsCountEnds) {
  root->Construct_loading_circle_anim(3, "");
  setup_queue().drain();
  auto* overlay = root->child_as<POPUP_circle_loader_screen>("popup_circle_loader_screen");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(text("popup_circle_loader_screen/msg_txt"), "Please wait...");  // the drawn message stays
  // 3000 ms for the break itself and 200 ms for the closing animation.
  advance(3200);
  EXPECT_FALSE(root->getChildByName("popup_circle_loader_screen"));
}

TEST_F(ScreensTest, CoinGainNoticeCutsTheFractionAndKeepsItsFirstAmount) {
  root->Construct_POPUP_GAIN_WB(250.7);
  // The setup queue has not been drained yet, so the first notice is not set up, but it already
  // holds its name. The second call therefore adds no screen and must not replace the amount.
  root->Construct_POPUP_GAIN_WB(9999);  // credited elsewhere, not shown
  setup_queue().drain();
  auto* notice = root->child_as<POPUP_GAIN_ADS>("popup_GAIN_Ads_or_Timer_GIFT");
  ASSERT_TRUE(notice);
  // 250.7 becomes 250: the fraction is cut, not rounded up to 251.
  EXPECT_EQ(notice->Coin_gain, 250);
  EXPECT_EQ(text("popup_GAIN_Ads_or_Timer_GIFT/UI_box/coin_gain_txt"), "250");
  // The clock is not advanced afterwards, so the notice has to leave the root inside this call.
  notice->kill();  // at once, with the coin sound
  EXPECT_FALSE(root->getChildByName("popup_GAIN_Ads_or_Timer_GIFT"));
  const auto& played = services().sound->played();
  // Exactly one sound, although the constructor was called twice, because only one notice existed
  // to be closed.
  EXPECT_EQ(std::count(played.begin(), played.end(), "Sound_coin_particle"), 1);
}

}  // namespace
