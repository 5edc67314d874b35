// The collection screen and its three grids: tabs and their grids, cells and their pieces, the
// use button and its long-press rule, drag scrolling with its glide, and removal mid-press.
#include <cmath>
#include <memory>
#include <string>

#include "rewards/collections.h"
#include "rewards_fixture.h"

namespace {

class CollectionScreensTest : public RewardsFixture {};

TEST_F(CollectionScreensTest, TabsBuildOneGridAtATime) {
  clear_missing_part_warnings();
  open_collections();
  ASSERT_NE(section(), nullptr);
  ASSERT_NE(backs(), nullptr);
  EXPECT_TRUE(section()->Menu_Back_Card);
  EXPECT_TRUE(shown("popup_section_collection/UI_MENU_COLLECT/BTN_BACKCARD/BTN_ON"));
  EXPECT_FALSE(shown("popup_section_collection/UI_MENU_COLLECT/BTN_BACKGROUND/BTN_ON"));
  EXPECT_FALSE(shown("popup_section_collection/UI_MENU_COLLECT/BTN_PACK_OF_CARD/BTN_ON"));
  EXPECT_EQ(root->GLB_TAB_BAR_COLLECTION_Y, 120);  // 2.5 times the tab bar's height
  // The grid lies above the screen; a tap on the active tab keeps it and its scroll.
  EXPECT_GT(root->getChildIndex(backs()), root->getChildIndex(section()));
  POPUP_backcard_collection* grid = backs();
  grid->scroll_container()->y = -40;
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_BACKCARD");
  EXPECT_EQ(backs(), grid);
  EXPECT_EQ(grid->scroll_container()->y, -40);

  tap("popup_section_collection/UI_MENU_COLLECT/BTN_BACKGROUND");
  EXPECT_EQ(backs(), nullptr);
  ASSERT_NE(backgrounds(), nullptr);
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_PACK_OF_CARD");
  EXPECT_EQ(backgrounds(), nullptr);  // removed at once
  ASSERT_NE(packs(), nullptr);
  EXPECT_TRUE(section()->Menu_Pack_of_Cards && !section()->Menu_Backgrounds && !section()->Menu_Back_Card);

  // A second request adds nothing and raises the open screen.
  root->CONSTRUCT_POPUP_SECTION_COLLECTION();
  EXPECT_EQ(count_named("popup_section_collection"), 1);
  EXPECT_EQ(top_child(), section());

  tap("popup_section_collection/BTN_close_collection");
  EXPECT_EQ(section(), nullptr);
  EXPECT_EQ(packs(), nullptr);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
  EXPECT_NE(root->getChildByName("popup_gameplay_selector"), nullptr);
}

TEST_F(CollectionScreensTest, BackGridLaysFifteenCellsWithUseButtonsOnTheUsableOnes) {
  root->GLB_Array_ITEMS_data[4].Qantity = int32_t{40};
  open_collections();
  Sprite* content = backs()->scroll_container();
  for (int i = 0; i < 15; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_NE(content->getChildByName("cell_thumb" + n), nullptr) << i;
    EXPECT_EQ(content->getChildByName("btn_use_backcard" + n) != nullptr, i < 2) << i;
  }
  EXPECT_EQ(content->getChildByName("cell_thumb15"), nullptr);
  EXPECT_EQ(text("popup_backcard_collection/scroll_window/scroll_container/block_info_backcard4/tf_percentage_txt"),
            "40%");
  EXPECT_EQ(text("popup_backcard_collection/scroll_window/scroll_container/block_info_backcard0/tf_percentage_txt"),
            "100%");
  // At 0 % the picture's top edge is 5 px above the cell's bottom; at 40 % it stands 40 % of
  // its height higher.
  const Rect cell = content->getChildByName("cell_thumb3")->bounds_in(content);
  const DisplayObject* zero = content->getChildByName("Sprite3");
  const double ph = 156 * 1.1;  // the back at 1.1 (its masked bounds are smaller)
  EXPECT_NEAR(zero->y - ph / 2, cell.y + cell.height - 5, 1e-9);
  EXPECT_NEAR(content->getChildByName("Sprite4")->y, zero->y - 0.4 * ph, 1e-9);
  // Five columns centred on the stage, 36 px apart.
  const Rect first = content->getChildByName("cell_thumb0")->bounds_in(content);
  const Rect second = content->getChildByName("cell_thumb1")->bounds_in(content);
  EXPECT_DOUBLE_EQ(second.x - first.right(), 36);
  EXPECT_DOUBLE_EQ(first.x, std::trunc((1136 - (5 * first.width + 4 * 36)) / 2));
}

TEST_F(CollectionScreensTest, GridsOfBackgroundsAndPacks) {
  root->GLB_Array_PACKOFCARDS_data[1].Qantity = int32_t{17};
  open_collections();
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_BACKGROUND");
  Sprite* content = backgrounds()->scroll_container();
  EXPECT_NE(content->getChildByName("cell_thumb5"), nullptr);
  EXPECT_EQ(content->getChildByName("cell_thumb6"), nullptr);
  EXPECT_NE(content->getChildByName("btn_use_backcard0"), nullptr);
  EXPECT_EQ(content->getChildByName("btn_use_backcard1"), nullptr);

  tap("popup_section_collection/UI_MENU_COLLECT/BTN_PACK_OF_CARD");
  const std::string list = "popup_packofcards_collection/scroll_window/scroll_container/";
  EXPECT_EQ(text(list + "block_info_notcompleted_packofcard1/tf_amount_txt"), "Collected: 17/52");
  EXPECT_EQ(text(list + "block_info_notcompleted_packofcard1/tf_title_text"), "Pack 2");
  EXPECT_EQ(text(list + "block_info_packofcard_completed0/tf_title_text"), "Pack 1");
  EXPECT_NE(at(list + "btn_use_backcard0"), nullptr);
  EXPECT_EQ(at(list + "btn_use_backcard1"), nullptr);
  EXPECT_NE(at(list + "Sprite_preview1"), nullptr);
}

TEST_F(CollectionScreensTest, AnEmptyListShowsTheSpinnerAndNoCells) {
  root->GLB_Array_BACKGROUND_data.clear();
  open_collections();
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_BACKGROUND");
  EXPECT_TRUE(shown("popup_background_collection/icon_rotate_loading_shop"));
  EXPECT_EQ(backgrounds()->scroll_container()->numChildren(), 0);
}

TEST_F(CollectionScreensTest, DragsGlideOnlyPastFiftyPixelsAndStayWithinTheEnds) {
  // Forty backs (a stored list longer than the table is shown as stored) scroll far.
  while (root->GLB_Array_ITEMS_data.size() < 40)
    root->GLB_Array_ITEMS_data.push_back({std::to_string(root->GLB_Array_ITEMS_data.size() + 1), "", "0", "0"});
  open_collections();
  POPUP_backcard_collection* grid = backs();
  Sprite* content = grid->scroll_container();
  const double x = 300, y = 400;
  struct Case {
    const char* what;
    double start;            // the content's y before the press
    std::vector<double> ys;  // pointer moves, then the release at the last one
    double expected;         // where the content ends after the glide
  };
  const double lowest = grid->getChildByName("_mask")->height() - content->height();
  const std::vector<Case> cases{
      {"30 px up stays where released", 0, {y - 20, y - 30}, -30},
      {"30 px down past the top stays too", 0, {y + 20, y + 30}, 30},
      {"60 px up glides 30 last steps on", 0, {y - 50, y - 60}, -60 - 300},
      {"80 px down past the top returns to 0", -10, {y + 40, y + 80}, 0},
      {"a fling toward the end stops at the lowest position", lowest + 100, {y - 50, y - 90}, lowest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    content->y = c.start;
    down(x, y);
    for (double py : c.ys) move(x, py);
    up(x, c.ys.back());
    advance(1000);
    EXPECT_NEAR(content->y, c.expected, 1e-6);
    EXPECT_FALSE(grid->dragging());
    EXPECT_FALSE(grid->timer_running());
  }
}

TEST_F(CollectionScreensTest, TheLastPointerYIsCarriedFromOneDragToTheNext) {
  open_collections();
  POPUP_backcard_collection* grid = backs();
  down(300, 400);
  move(300, 380);
  up(300, 380);
  // A new press elsewhere: its first step counts from 380, not from its own press.
  down(300, 500);
  move(300, 497);
  EXPECT_DOUBLE_EQ(grid->last_step(), 497 - 380);
  EXPECT_TRUE(grid->drag_flag());
  up(300, 497);
  EXPECT_EQ(grid->last_step(), 0);
}

TEST_F(CollectionScreensTest, UseTapSelectsButASlowDragOverTheButtonDoesNot) {
  open_collections();
  const std::string button = "popup_backcard_collection/scroll_window/scroll_container/btn_use_backcard1";
  const Point p = centre(at(button));
  // A press longer than 70 ms with a step over 5 px, released over the button.
  down(p.x, p.y);
  advance(80);
  move(p.x, p.y + 12);
  move(p.x, p.y);
  up(p.x, p.y);
  EXPECT_EQ(root->GLB_LINKAGE_BACKCARD, "SPRITE_Backcard_v1");
  advance(1500);

  tap(button);
  EXPECT_EQ(root->GLB_LINKAGE_BACKCARD, "SPRITE_Backcard_v2");
  EXPECT_EQ(band_text(), "BACK OF CARD 2 well loaded!");
  EXPECT_DOUBLE_EQ(at(button)->scaleX, 0.8);
  advance(200);
  EXPECT_DOUBLE_EQ(at(button)->scaleX, 1);

  // A long still press is a use too; the background and pack grids set their own fields.
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_BACKGROUND");
  const Point q = centre(at("popup_background_collection/scroll_window/scroll_container/btn_use_backcard0"));
  down(q.x, q.y);
  advance(200);
  up(q.x, q.y);
  EXPECT_EQ(root->GLB_BG_COLLECTION_SELECTED, "BG_style_1");
  EXPECT_EQ(band_text(), "BACKGROUND 1 well loaded!");
  tap("popup_section_collection/UI_MENU_COLLECT/BTN_PACK_OF_CARD");
  tap("popup_packofcards_collection/scroll_window/scroll_container/btn_use_backcard0");
  EXPECT_EQ(root->GLB_CARD_VERSION_STYLE, "v1");
  EXPECT_EQ(band_text(), "PACK 1 well loaded!");
}

TEST_F(CollectionScreensTest, AGridKilledDuringAPressStopsItsTimerAndStageListeners) {
  open_collections();
  std::shared_ptr<DisplayObject> keep = backs()->self();
  auto* grid = static_cast<POPUP_backcard_collection*>(keep.get());
  down(300, 400);
  advance(30);
  ASSERT_TRUE(grid->timer_running());
  ASSERT_TRUE(grid->dragging());
  section()->call_popup_background();
  EXPECT_EQ(backs(), nullptr);
  EXPECT_FALSE(grid->timer_running());
  EXPECT_FALSE(grid->dragging());
  move(300, 300);
  up(300, 300);
  advance(1000);
  EXPECT_EQ(grid->numChildren(), 0);
}

// The art file of a card back laid on the table.
std::string back_art(DisplayObject* back) {
  auto* clip = dynamic_cast<Sprite*>(back);
  if (!clip) return "<none>";
  for (const DisplayPtr& child : clip->children())
    if (auto* picture = dynamic_cast<Bitmap*>(child.get())) return picture->art;
  return "<no picture>";
}

TEST_F(CollectionScreensTest, TheChosenBackIsLaidOnTheTableAndKeptAfterARestart) {
  root->GLB_BG_COLLECTION_SELECTED = "BG_style_4";
  root->CONSTRUCT_POPUP_SECTION_COLLECTION();
  setup_queue().drain();
  tap("popup_backcard_collection/scroll_window/scroll_container/btn_use_backcard1");
  tap("popup_section_collection/BTN_close_collection");
  tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
  advance(1000);
  EXPECT_EQ(root->GLB_LINKAGE_BG_TO_LOAD, "BG_style_4");
  root->GLB_CASH_AMOUNT = 1000;
  tap("bottom_HUD_Actionphase/BTN_Deal");
  EXPECT_EQ(back_art(at("Board_Container/Card_back0")), "back_v02.svg");

  services().lifecycle.raise_deactivate();
  install();
  boot_normal();
  EXPECT_EQ(root->GLB_LINKAGE_BACKCARD, "SPRITE_Backcard_v2");
  EXPECT_EQ(root->GLB_BG_COLLECTION_SELECTED, "BG_style_1");
}

}  // namespace
