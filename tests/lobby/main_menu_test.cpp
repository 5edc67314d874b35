// The main menu: one copy whatever the lobby road, a close that runs once and silences its
// controls, the launches, the clover and tournament entries, the glow, the badge and the
// lobby screens that come back to the top when asked for again.
#include <functional>
#include <string>
#include <vector>

#include "lobby/glowball_energy.h"
#include "lobby_fixture.h"
#include "platform/stage.h"
#include "table/bottom_hud_actionphase.h"

namespace {

class MainMenuTest : public LobbyFixture {
protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    boot_normal();
  }
};

TEST_F(MainMenuTest, LauncherCalledAgainKeepsOneMenuAndStillClosesTheScreensOverIt) {
  root->CONSTRUCT_POPUP_IAP();
  setup_queue().drain();
  POPUP_gameplay_selector* first = menu();
  root->MAIN_MENU_LAUNCHER();
  root->MAIN_MENU_LAUNCHER();
  advance(500);
  EXPECT_EQ(count_named("popup_gameplay_selector"), 1);
  EXPECT_EQ(menu(), first);
  EXPECT_EQ(root->getChildByName("popup_IAP"), nullptr);
}

TEST_F(MainMenuTest, CloseRunsOnceAndItsControlsGoQuiet) {
  POPUP_gameplay_selector* m = menu();
  ASSERT_TRUE(m->kill());
  EXPECT_FALSE(m->kill());
  // A tap on a game card during the fade reaches the card and is ignored.
  DisplayObject* card = at("popup_gameplay_selector/UI_box/btn_jack_or_better");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(m->contains(services().stage->object_under(centre(card).x, centre(card).y)));
  tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
  EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  // Side buttons hide at once; the settings button and the background stay until the removal.
  EXPECT_FALSE(shown("popup_gameplay_selector/BTN_piggy_bank"));
  EXPECT_TRUE(shown("popup_gameplay_selector/BTN_Settings"));
  advance(390);
  EXPECT_NE(menu(), nullptr);
  advance(20);
  EXPECT_EQ(menu(), nullptr);
  advance(2000);  // no glow and no countdown outlive the menu
  EXPECT_EQ(root->getChildByName("glow_energy"), nullptr);
}

TEST_F(MainMenuTest, GameLaunchResetsTheDenominationOfTheBar) {
  struct Case {
    const char* card;
    const char* variant;
  };
  for (const Case& c : {Case{"btn_jack_or_better", "JACK_OR_BETTER"}, Case{"btn_deuces_wild", "DEUCES_WILD"}}) {
    SCOPED_TRACE(c.variant);
    root->GLB_MISE_ID = 9;
    root->GLB_MISE_VALUE = 100000;
    if (auto* bar = root->child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase")) bar->mise_id = 9;
    tap(std::string("popup_gameplay_selector/UI_box/") + c.card);
    advance(500);
    auto* bar = root->child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(root->GLB_GAMEPLAY_SELECTED, c.variant);
    EXPECT_EQ(root->GLB_MISE_ID, 2);
    EXPECT_EQ(root->GLB_MISE_VALUE, 25);
    EXPECT_EQ(bar->mise_id, 2);
    EXPECT_EQ(menu(), nullptr);
    tap("bottom_HUD_Actionphase/BTN_lobby_back");
    advance(500);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(count_named("popup_gameplay_selector"), 1);
    EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  }
}

TEST_F(MainMenuTest, CloverCardChargesOnlyWithEnoughClovers) {
  struct Case {
    int32_t clovers, left;
    bool starts;
  };
  for (const Case& c : {Case{249, 249, false}, Case{250, 0, true}, Case{299, 0, true}, Case{550, 250, true}}) {
    SCOPED_TRACE(c.clovers);
    if (!menu()) root->MAIN_MENU_LAUNCHER();
    advance(500);
    root->GLB_CLOVER_amount = c.clovers;
    const int32_t entries = root->GLB_CLOVER_GAME_ENTRANCE;
    tap("popup_gameplay_selector/UI_box/btn_lucky_clover");
    EXPECT_EQ(root->GLB_CLOVER_amount, c.left);
    EXPECT_EQ(root->GLB_LUCKY_CLOVER_GAME, c.starts);
    EXPECT_EQ(root->GLB_CLOVER_GAME_ENTRANCE, entries + (c.starts ? 1 : 0));
    EXPECT_EQ(root->getChildByName("popup_info_clover_needed") != nullptr, !c.starts);
    advance(500);
    EXPECT_EQ(menu() != nullptr, !c.starts);
    if (c.starts) {
      EXPECT_EQ(root->GLB_GAMEPLAY_SELECTED, "LUCKY_CLOVER_GAME");
      EXPECT_EQ(root->GLB_LINKAGE_BG_TO_LOAD, "BG_style_Clover");
      EXPECT_EQ(root->GLB_MISE_VALUE, 1);
      EXPECT_EQ(root->GLB_TIME_LIMIT_CLOVER, 3);
    }
    if (DisplayObject* notice = root->getChildByName("popup_info_clover_needed")) root->removeChild(notice);
  }
}

TEST_F(MainMenuTest, TournamentCardNeedsTheNetworkAndStartsANewTournamentOnce) {
  root->I_C = false;
  tap("popup_gameplay_selector/UI_box/btn_tournament");
  EXPECT_NE(root->getChildByName("popup_msg_IC_infostatus"), nullptr);
  EXPECT_EQ(root->getChildByName("POPUP_TOURNAMENT_PRELEVEL"), nullptr);
  EXPECT_FALSE(root->GLB_TOURNAMENT_RUNNING);
  root->removeChild(root->getChildByName("popup_msg_IC_infostatus"));

  root->I_C = true;
  menu()->launch_Popup_Tournament();
  EXPECT_NE(root->getChildByName("POPUP_TOURNAMENT_PRELEVEL"), nullptr);
  EXPECT_TRUE(root->GLB_TOURNAMENT_RUNNING);
  EXPECT_FALSE(root->GLB_REBOOT_TOURNAMENT_DATE);
  EXPECT_EQ(root->GLB_DATE_START_TOURNAMENT.getTime(), Date().getTime());
  EXPECT_FALSE(shown("popup_gameplay_selector/UI_box/btn_tournament/BTN_ENTER_TOURNAMENT"));
  EXPECT_NE(menu(), nullptr);  // the menu stays under the tournament lobby
  const double started = root->GLB_DATE_START_TOURNAMENT.getTime();
  advance(5000);
  menu()->launch_Popup_Tournament();
  EXPECT_EQ(root->GLB_DATE_START_TOURNAMENT.getTime(), started);
}

TEST_F(MainMenuTest, GlowRisesJustAboveTheMenuEverySecondAndTakesNoTaps) {
  const int menu_index = root->getChildIndex(menu());
  DisplayObject* glow = root->getChildAt(menu_index + 1);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->name, "glow_energy");
  EXPECT_EQ(glow->class_name(), "glowball_energy");
  // The clover card under the glow still takes the tap.
  root->GLB_CLOVER_amount = 10;
  DisplayObject* card = at("popup_gameplay_selector/UI_box/btn_lucky_clover");
  const Point p = {centre(card).x, glow->y + 2};
  EXPECT_TRUE(card->parent() && static_cast<Sprite*>(card)->contains(services().stage->object_under(p.x, p.y)));
  advance(3000);
  EXPECT_GE(count_named("glow_energy"), 1);
  EXPECT_LE(count_named("glow_energy"), 2);  // each one removes itself within a second
}

// Two glows drawn alike: one built at once, one whose balls a frame found covered. Once they
// show, the late balls stand where the early ones do, as if they had risen all along.
TEST_F(MainMenuTest, GlowBallsUnderAnOpaqueScreenWaitAndResumeAsIfTheyHadRun) {
  Stage& stage = *services().stage;
  auto make_glow = [&] {
    services().random.seed(11);
    auto glow = std::make_shared<glowball_energy>();
    root->addChild(glow);
    setup_queue().drain();
    return glow;
  };
  auto seen = make_glow(), covered = make_glow();
  advance(120);  // some balls in flight
  const Stage::CoverTest left_half_covered = [&](const DisplayObject& object, const Rect& area) {
    return &object == covered.get() && area.right() <= 0;
  };
  stage.look_closely(left_half_covered);
  EXPECT_GT(seen->numChildren(), covered->numChildren());
  EXPECT_GT(covered->numChildren(), 0);
  for (int i = 0; i < covered->numChildren(); ++i)
    EXPECT_GT(covered->getChildAt(i)->x + 20, 0) << covered->getChildAt(i)->name;  // balls are 40 wide
  advance(250);
  stage.look_closely(left_half_covered);  // still covered: still waiting
  const int while_covered = covered->numChildren();
  stage.look_closely();
  EXPECT_GT(covered->numChildren(), while_covered);
  ASSERT_EQ(covered->numChildren(), seen->numChildren());
  for (int i = 0; i < seen->numChildren(); ++i) {
    const DisplayObject* a = seen->getChildAt(i);
    const DisplayObject* b = covered->getChildByName(a->name);
    ASSERT_NE(b, nullptr) << a->name;
    EXPECT_DOUBLE_EQ(b->x, a->x) << a->name;
    EXPECT_DOUBLE_EQ(b->y, a->y) << a->name;
    EXPECT_DOUBLE_EQ(b->alpha, a->alpha) << a->name;
  }
  advance(1200);  // both remove themselves
  EXPECT_EQ(seen->parent(), nullptr);
  EXPECT_EQ(covered->parent(), nullptr);
}

TEST_F(MainMenuTest, ClaimBadgeFollowsTheUnlockListAndTheClassicsEntryHidesIt) {
  // The start list holds a game ready to claim.
  EXPECT_TRUE(shown("popup_gameplay_selector/UI_box/Notif_Claim_Game"));
  EXPECT_TRUE(root->GLB_DAILY_GAME_TO_UNLOCK_READY);
  tap("popup_gameplay_selector/UI_box/btn_all_classics");
  EXPECT_FALSE(shown("popup_gameplay_selector/UI_box/Notif_Claim_Game"));
  EXPECT_FALSE(root->GLB_DAILY_GAME_TO_UNLOCK_READY);
  EXPECT_NE(root->getChildByName("POPUP_ALL_BEST_CLASSICS"), nullptr);
  // The next menu shows it again while the list still holds a 2.
  menu()->kill();
  advance(500);
  root->MAIN_MENU_LAUNCHER();
  setup_queue().drain();
  EXPECT_TRUE(shown("popup_gameplay_selector/UI_box/Notif_Claim_Game"));
}

TEST_F(MainMenuTest, CashTextsFromTheMenuAndFromTheWallet) {
  root->GLB_CASH_AMOUNT = 1800;
  root->REFRESH_CASH_GAUGE_GAMEPLAY_SELECTOR();
  EXPECT_EQ(text("popup_gameplay_selector/BOX_Cash_Gauge_MM/Cash_amount_txt"), "18.00");
  root->GLB_CASH_AMOUNT = 1234567.5;
  root->REFRESH_CASH_GAUGE_GAMEPLAY_SELECTOR();
  EXPECT_EQ(text("popup_gameplay_selector/BOX_Cash_Gauge_MM/Cash_amount_txt"), "12345.68");
  root->GLB_CASH_AMOUNT = 1800;
  root->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  EXPECT_EQ(text("popup_gameplay_selector/BOX_Cash_Gauge_MM/Cash_amount_txt"), "$ 18.00");
}

TEST_F(MainMenuTest, AvatarWidgetShowsThePlayerAndOnlyKnownAvatars) {
  EXPECT_EQ(text("popup_gameplay_selector/BTN_Widget_avatar/LVL_amount_txt"), "Lvl 1");
  EXPECT_EQ(text("popup_gameplay_selector/BTN_Widget_avatar/tf_name_avatar_txt"), root->GLB_NAME_AVATAR);
  root->GLB_NAME_AVATAR = "<b>Ann</b>";
  root->UPDATE_NAME_AVATAR();
  EXPECT_EQ(text("popup_gameplay_selector/BTN_Widget_avatar/tf_name_avatar_txt"), "<b>Ann</b>");  // plain text
  auto* widget = dynamic_cast<Sprite*>(at("popup_gameplay_selector/BTN_Widget_avatar"));
  ASSERT_NE(widget, nullptr);
  auto pictures = [widget] {
    int n = 0;
    for (const DisplayPtr& c : widget->children()) n += c->name == "avatar_player";
    return n;
  };
  for (const char* pick : {"avatar_icon_7", "avatar_icon_15", "POPUP_gameplay_selector"}) {
    root->UPDATE_GLOBAL_AVATAR_PICS(pick);
    EXPECT_EQ(pictures(), 1) << pick;
  }
  // A name that is not one of the fifteen avatars shows the first one, never another symbol.
  auto* picture = dynamic_cast<Sprite*>(widget->getChildByName("avatar_player"));
  ASSERT_NE(picture, nullptr);
  EXPECT_LT(picture->numChildren(), 3);
}

// Screens that the layer list leaves out sink under the main menu at a re-order; asked for
// again, each comes back to the top, still one copy.
TEST_F(MainMenuTest, OpenLobbyScreensComeBackToTheTopWhenAskedForAgain) {
  struct Case {
    const char* name;
    std::function<void(GAME_ROOT&)> open;
  };
  const std::vector<Case> cases{
      {"POPUP_USER_PROFIL", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_USER_PROFIL(); }},
      {"Popup_avatar_selector", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_AVATAR_SELECTOR(); }},
      {"Popup_tap_name", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TAP_NAME(); }},
      {"POPUP_ALL_BEST_CLASSICS", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_ALL_CLASSICS(); }},
      {"Popup_Settings", [](GAME_ROOT& g) { g.Open_Setting_popup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*root);
    setup_queue().drain();
    root->Make_sure_UI_layers_well_ordered();
    root->setChildIndex(menu(), root->numChildren() - 1);  // the menu over it, as a re-order leaves it
    c.open(*root);
    EXPECT_EQ(top_child()->name, c.name);
    EXPECT_EQ(count_named(c.name), 1);
  }
}

}  // namespace
