// The classic-games list: the lock display, the claim, the drag rule at its ends, the struck
// bundle price, a short list in memory, and a close that runs once, silences the controls and
// stops the fling.
#include <algorithm>
#include <memory>
#include <vector>

#include "lobby/popup_all_best_classics.h"
#include "lobby_fixture.h"
#include "platform/services.h"

namespace {

class ClassicsListTest : public LobbyFixture {
protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    boot_normal();
  }
  POPUP_All_best_classics* list() const { return root->child_as<POPUP_All_best_classics>("POPUP_ALL_BEST_CLASSICS"); }
  POPUP_All_best_classics& open_list() {
    tap("popup_gameplay_selector/UI_box/btn_all_classics");
    advance(600);  // the rise
    return *list();
  }
  DisplayObject* page() const { return at("POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1"); }
  DisplayObject* button(int index) const {
    return at("POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1/" + POPUP_All_best_classics::GAME_LIB_LINK(index));
  }
  // Press at x, moves of `step` pixels, release where the last move ended.
  static void drag(double x, double step, int moves) {
    Stage& stage = *services().stage;
    stage.pointer_down(x, 250);
    for (int i = 1; i <= moves; ++i) stage.pointer_move(x + step * i, 250);
    stage.pointer_up(x + step * moves, 250);
  }
};

TEST_F(ClassicsListTest, FreshListDimsTheLockedGamesAndMarksTheWaitingOne) {
  POPUP_All_best_classics& l = open_list();
  for (int i = 0; i < 18; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(button(i), nullptr);
    const double dim = button(i)->colorTransform.redMultiplier;
    EXPECT_NEAR(dim, i < 2 ? 1.0 : 0.3, 1e-9);
  }
  EXPECT_EQ(l.ID_BTN_GAME, 1);
  DisplayObject* get_now = at("POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1/BTN_GET_NOW");
  EXPECT_EQ(get_now->x, button(1)->x + 10);
  EXPECT_EQ(get_now->y, button(1)->y);
  // It blinks down to 0.2 and back in 0.8 s until the claim, which a drag does not prevent.
  double lowest = 1;
  for (int i = 0; i < 16; ++i) {
    advance(50);
    lowest = std::min(lowest, get_now->alpha);
  }
  EXPECT_LT(lowest, 0.3);
  l.Discard_click_buy = true;
  tap("POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1/BTN_GET_NOW");
  EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED[1], 1);
  EXPECT_FALSE(get_now->visible);
  EXPECT_FALSE(shown("POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1/UI_Unlock_day_1"));
  EXPECT_NEAR(button(1)->colorTransform.redMultiplier, 1.0, 1e-9);  // its colours are kept
  const double alpha = get_now->alpha;
  advance(1000);
  EXPECT_EQ(get_now->alpha, alpha);  // the blink has stopped
}

// A fling is held between the right end (the page's right edge on the stage's) and 0; a page
// released right of 0 glides back to its rest position.
TEST_F(ClassicsListTest, DragFlingsWithinTheEndsAndReturnsToRest) {
  POPUP_All_best_classics& l = open_list();
  const double stage_w = services().stage->stageWidth();
  const double rest = page()->x;
  EXPECT_EQ(rest, l.Rec_INIT_GAME_PAGE_X);
  drag(900, -30, 10);  // quick: a drag, far beyond the right end
  EXPECT_TRUE(l.Discard_click_buy);
  advance(1100);
  EXPECT_NEAR(page()->x, stage_w - page()->width(), 1e-6);
  drag(300, 40, 10);  // quick, towards the left end
  advance(1100);
  EXPECT_EQ(page()->x, 0);
  drag(700, 4, 20);  // slow (from where the last move ended), 80 px to the right of 0
  advance(1100);
  EXPECT_NEAR(page()->x, rest, 1e-6);
  drag(780, 4, 10);  // 40 px: the page stays where the finger left it
  advance(1100);
  EXPECT_NEAR(page()->x, rest + 40, 1e-6);
}

// The page shows only inside the panel's frame and right of the hostess, a window that keeps
// its place while the page is dragged: at rest the first column's games show whole and the
// part of the last column past the frame takes no tap; dragged left, a game that went behind
// the hostess takes none either.
TEST_F(ClassicsListTest, ThePageIsClippedToItsPanelWhileDragged) {
  POPUP_All_best_classics& l = open_list();
  Sprite* p = dynamic_cast<Sprite*>(page());
  ASSERT_TRUE(p && p->maskRect && p->maskInParent);
  const Rect window = *p->maskRect;
  const Rect panel = at("POPUP_ALL_BEST_CLASSICS/UI_box")->bounds_in(&l);
  const Rect hostess = at("POPUP_ALL_BEST_CLASSICS/girl_character")->bounds_in(&l);
  EXPECT_GE(window.x, hostess.right() - 1e-9);
  EXPECT_GT(window.x, panel.x);
  EXPECT_LT(window.right(), panel.right());
  for (int i : {0, 1}) {
    Rect b = button(i)->bounds_in(&l);
    EXPECT_GE(b.x, window.x) << i;
    EXPECT_LE(b.right(), window.right()) << i;
  }
  Stage& stage = *services().stage;
  auto page_under = [&](double x, double y) {
    DisplayObject* under = stage.object_under(x, y);
    return under && (under == p || p->contains(under));
  };
  const Rect last = button(6)->bounds_in(&l);
  ASSERT_GT(last.right(), window.right() + 5);
  ASSERT_LT(window.right() + 5, stage.stageWidth());
  EXPECT_FALSE(page_under(window.right() + 5, last.y + last.height / 2));
  EXPECT_TRUE(page_under(window.right() - 5, last.y + last.height / 2));
  const Point first = centre(button(0));
  stage.pointer_down(first.x, first.y);
  stage.pointer_move(first.x - 150, first.y);
  stage.pointer_move(first.x - 300, first.y);
  Rect behind = button(0)->bounds_in(&l);
  ASSERT_LT(behind.right(), window.x);
  EXPECT_FALSE(page_under(behind.x + behind.width / 2, behind.y + behind.height / 2));
  stage.pointer_up(first.x - 300, first.y);
  advance(1100);
}

TEST_F(ClassicsListTest, BundlePriceStruckAtFortyPercentOff) {
  EXPECT_EQ(POPUP_All_best_classics::old_bundle_price("€", "5.99"), "€9.98");
  EXPECT_EQ(POPUP_All_best_classics::old_bundle_price("€", "6"), "€10");
  EXPECT_EQ(POPUP_All_best_classics::old_bundle_price("€", "----"), "----");
  EXPECT_EQ(POPUP_All_best_classics::old_bundle_price("€", "free"), "----");
}

// A list shorter than eighteen in memory is never read past its end: the missing games show
// locked and start nothing.
TEST_F(ClassicsListTest, ShortListInMemoryShowsTheRestLocked) {
  root->GLB_CLASSIC_GAME_LIST_UNLOCKED = {1, 1};
  open_list();
  EXPECT_NEAR(button(17)->colorTransform.redMultiplier, 0.3, 1e-9);
  list()->launch_game(17);
  EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  EXPECT_EQ(text("POPUP_ALL_BEST_CLASSICS/girl_character/info_girl_txt"), "Come back EVERY DAY \n to claim new games!");
}

TEST_F(ClassicsListTest, CloseRunsOnceSilencesTheListAndStopsTheFling) {
  POPUP_All_best_classics& l = open_list();
  std::shared_ptr<DisplayObject> kept_page = page()->self();
  drag(900, -30, 10);
  advance(200);  // mid-fling
  ASSERT_TRUE(l.kill());
  EXPECT_FALSE(l.kill());
  const double x = kept_page->x;
  EXPECT_FALSE(kept_page->visible);
  DisplayObject* close = at("POPUP_ALL_BEST_CLASSICS/UI_box/Btn_close_ok");
  tap_at(centre(close));
  drag(600, -30, 5);
  list()->launch_game(0);
  EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  advance(190);
  EXPECT_NE(list(), nullptr);
  advance(20);
  EXPECT_EQ(list(), nullptr);
  EXPECT_EQ(kept_page->x, x);  // the fling stopped with the close
  advance(2000);
  EXPECT_EQ(kept_page->x, x);
  drag(600, -30, 5);  // no drag listener outlives the list
  EXPECT_NE(menu(), nullptr);
}

}  // namespace
