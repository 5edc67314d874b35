// The two leaderboard lists, opened on their own: rows, cells, the player's row and the scroll.
#include "modes/popup_leaderboard_tournament.h"
#include "tournament_fixture.h"
#include "ui/open_screen.h"

namespace {

// One case of the window test: rank goes to place_player_at, first and last are the rank texts
// expected in cells 0 and 49, and player_row is the 0-based cell of the player, so player_row =
// rank - first (27 - 2 = 25).
struct Window {
  int32_t rank, first, last, player_row;
};

}  // namespace

class LeaderboardListsTest : public TournamentFixture {
protected:
  // Setups wait in a queue when a screen is added, so the drain runs them here and the rows can be
  // read at once, without moving the clock. The pointer does not own the list, and it must not be
  // used after kill().
  template <class List>
  List* open_list() {
    List* list = open_screen<List>(*root, WhenOpen::Nothing);
    setup_queue().drain();
    return list;
  }
  // Gives null for a null list or a missing container, so a caller needs one assert before it
  // reads the rows.
  static Sprite* rows_of(Sprite* list) {
    return dynamic_cast<Sprite*>(list ? list->find_path("rows_clip/rows_container") : nullptr);
  }
  std::string cell_text(Sprite* list, int i, const char* field) {
    auto* t = dynamic_cast<TextField*>(
        list->find_path("rows_clip/rows_container/cell_thumb" + std::to_string(i) + "/" + field));
    return t ? t->text() : "<none>";
  }
  // Counts the tags instead of stopping at the first, so a second row marked as the player fails a
  // test too.
  static int player_cells(Sprite* rows) {
    int n = 0;
    for (const DisplayPtr& c : rows->children())
      if (auto* cell = dynamic_cast<Sprite*>(c.get()); cell && cell->getChildByName("you_tag")) ++n;
    return n;
  }
};

// With 200 opponents and the player there are 201 ranks, so the last full window starts at 201 -
// 49 = 152. Ranks 26 and 27 lie on both sides of the first shift, 176 and 177 around the start of
// the last window.
TEST_F(LeaderboardListsTest, MyRankWindowAlwaysHoldsFiftyRowsWithThePlayer) {
  add_root();
  root->GLB_NAME_AVATAR = "Me";
  for (const Window w : std::vector<Window>{{1, 1, 50, 0},
                                            {26, 1, 50, 25},
                                            {27, 2, 51, 25},
                                            {176, 151, 200, 25},
                                            {177, 152, 201, 25},
                                            {201, 152, 201, 49}}) {
    // For rank 27 the score is 10 x (200 - 26) + 5 = 1745, between opponent 26 with 1750 and
    // opponent 27 with 1740. The extra 5 rules out a tie.
    place_player_at(w.rank);
    auto* list = open_list<POPUP_LEADERBOARD_TOURNAMENT_myrank>();
    ASSERT_NE(list, nullptr);
    Sprite* rows = rows_of(list);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->numChildren(), 50) << w.rank;
    EXPECT_EQ(player_cells(rows), 1) << w.rank;
    EXPECT_EQ(cell_text(list, 0, "Rank_txt"), std::to_string(w.first)) << w.rank;
    EXPECT_EQ(cell_text(list, 49, "Rank_txt"), std::to_string(w.last)) << w.rank;
    EXPECT_EQ(cell_text(list, w.player_row, "Player_name_txt"), "Me") << w.rank;
    EXPECT_EQ(root->GLB_TMP_Array_LEADERBOARD_YOURANK.size(), 50u);
    // The fixture numbers its opponents from 1 to 200, so the id "0" can belong to the player's
    // row alone.
    EXPECT_EQ(root->GLB_TMP_Array_LEADERBOARD_YOURANK[static_cast<size_t>(w.player_row)].ID_Player, "0");
    EXPECT_EQ(root->GLB_TOURNAMENT_RANK_PLAYER, 0);  // the list does not write the rank
    list->kill();
    EXPECT_EQ(root->getChildByName("POPUP_LEADERBOARD_TOURNAMENT_MYRANK"), nullptr);
  }
}

// At the list's end the rows have scrolled up under the tab bar's header: what shows of them
// starts below the top border, where the first row rests, so no strip of a row shows above it.
TEST_F(LeaderboardListsTest, RowsShowOnlyBelowTheTopBorderAtTheListsEnd) {
  add_root();
  place_player_at(201);
  auto* list = open_list<POPUP_LEADERBOARD_TOURNAMENT_myrank>();
  ASSERT_NE(list, nullptr);
  advance(1200);
  auto* clip = dynamic_cast<Sprite*>(list->find_path("rows_clip"));
  DisplayObject* border = list->find_path("ZONING_BORDER_TOP");
  DisplayObject* mask = list->find_path("_mask");
  ASSERT_TRUE(clip && border && mask && clip->maskRect);
  const Rect shown = *clip->maskRect;
  EXPECT_NEAR(shown.y, border->y + border->height(), 1e-9);
  EXPECT_NEAR(shown.bottom(), mask->y + mask->height(), 1e-9);
  // The rows did scroll up past the border: a cell crosses the visible area's top edge, and
  // the clip shows nothing of it above that edge.
  Sprite* rows = rows_of(list);
  ASSERT_NE(rows, nullptr);
  const Rect strip{0, 0, mask->width(), border->height()};
  bool under_the_strip = false;
  for (const DisplayPtr& cell : rows->children())
    under_the_strip = under_the_strip || !cell->bounds_in(clip).intersected(strip).empty();
  EXPECT_TRUE(under_the_strip);
  for (double y = 0.5; y < strip.height; y += 1) EXPECT_EQ(clip->hit_target({strip.width / 2, y}, false), nullptr) << y;
}

TEST_F(LeaderboardListsTest, TopFiftyShowsPrizesAndThePlayerOnlyWhenInIt) {
  add_root();
  place_player_at(120);
  auto* list = open_list<POPUP_LEADERBOARD_TOURNAMENT_top50>();
  Sprite* rows = rows_of(list);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->numChildren(), 50);
  EXPECT_EQ(player_cells(rows), 0);
  EXPECT_EQ(cell_text(list, 0, "Prize_txt"), "1,000,000");
  EXPECT_EQ(cell_text(list, 3, "Prize_txt"), "300,000");
  EXPECT_EQ(cell_text(list, 30, "Prize_txt"), "50,000");
  EXPECT_EQ(cell_text(list, 0, "Score_txt"), "2000");
  advance(1500);
  EXPECT_DOUBLE_EQ(rows->y, 0);  // no player row: the list rests at its top
  list->kill();

  place_player_at(180);
  auto* mine = open_list<POPUP_LEADERBOARD_TOURNAMENT_myrank>();
  EXPECT_EQ(cell_text(mine, 0, "Prize_txt"), "0.00");  // rank 152: the zero prize, as every value below 100
  EXPECT_EQ(cell_text(mine, 49, "Prize_txt"), "0.00");
  mine->kill();

  place_player_at(7);
  list = open_list<POPUP_LEADERBOARD_TOURNAMENT_top50>();
  EXPECT_EQ(player_cells(rows_of(list)), 1);
  EXPECT_EQ(cell_text(list, 6, "Rank_txt"), "7");
}

TEST_F(LeaderboardListsTest, ScrollsToThePlayerAndDragsByTheSharedRule) {
  add_root();
  place_player_at(100);
  auto* list = open_list<POPUP_LEADERBOARD_TOURNAMENT_myrank>();
  Sprite* rows = rows_of(list);
  ASSERT_NE(rows, nullptr);
  advance(1200);
  // At rank 100 the window starts at 75, which puts the player in cell 25. The clock has moved on
  // first, so the opening scroll is over and the resting place can be measured.
  auto* cell = rows->getChildByName("cell_thumb25");
  ASSERT_NE(cell, nullptr);
  // The player's row rests one cell height below the list's top edge.
  EXPECT_NEAR(rows->y + cell->y, cell->height(), 0.01);
  const double rest = rows->y;
  Stage& st = *services().stage;
  const Point c = centre(list);
  // A short drag leaves the list where it was dropped.
  st.pointer_down(c.x, c.y);
  st.pointer_move(c.x, c.y - 20);
  st.pointer_up(c.x, c.y - 20);
  advance(1200);
  EXPECT_NEAR(rows->y, rest - 20, 0.01);
  // A long drag pulled down past the top returns it to the top.
  st.pointer_down(c.x, c.y);
  st.pointer_move(c.x, c.y + 1000);
  st.pointer_move(c.x, c.y + 2000);
  st.pointer_up(c.x, c.y + 2000);
  advance(1200);
  EXPECT_NEAR(rows->y, 0, 0.01);
  // Removed during a drag and its tween: nothing keeps running on it.
  st.pointer_down(c.x, c.y);
  st.pointer_move(c.x, c.y - 300);
  // The pointer is still down here, so the move and release that follow reach the stage after its
  // drag target is gone. The last advance gives a leftover timer the chance to run and show
  // itself.
  list->kill();
  st.pointer_move(c.x, c.y - 400);
  st.pointer_up(c.x, c.y - 400);
  EXPECT_FALSE(services().scheduler.has_running_tweens());
  advance(2000);
}
