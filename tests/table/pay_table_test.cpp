// The pay table drawn into the pay-table area: texts and places, the text size kept from one
// table to the next, the clover game's block, the tournament table, the tap on the right block,
// the teardown and the winning-row mark.
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "platform/sdl/render.h"
#include "table/pay_table_clock.h"

namespace {

// Builds whole pay tables for named game variants and checks the pieces that land in the root's
// container_table_info_gain. build() sets the variant and its flags, loads the table, constructs
// it and drains the setup queue; the tests then find pieces by name and compare texts, places and
// stacking order. Several tests build more than once on the same root, so what one table leaves
// behind, such as the text size, is part of what they check. The winning-row mark hangs on the
// root itself, not in the area, and has to be removed separately.
class PayTable : public GameFixture {
protected:
  PayTable() : GameFixture({.folder = "vp_paytable", .random_seed = std::nullopt}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root_with_artwork();
  }
  // Builds the table of `variant` as the launcher does.
  Sprite& build(const std::string& variant) {
    // The variant and both flags are set before loading and constructing. Each flag is worked out
    // anew, so a normal table built after a tournament does not keep the tournament flag.
    root->GLB_GAMEPLAY_SELECTED = variant;
    root->GLB_TOURNAMENT_GAME = variant == "TOURNAMENT";
    root->GLB_LUCKY_CLOVER_GAME = variant == "LUCKY_CLOVER_GAME";
    root->LOAD_GOOD_TABLE_INFOS(variant);
    if (root->GLB_TOURNAMENT_GAME)
      root->CONSTRUCT_TABLE_INFO_REWARDS_TOURNAMENT();
    else
      root->CONSTRUCT_TABLE_INFO_REWARDS();
    setup_queue().drain();
    // This is the same container on every call, so a reference from an earlier build shows the
    // newest table.
    return *root->container_table_info_gain;
  }
  // Gives null when no direct child has the name, which the tests also use to show that a piece
  // was left out.
  DisplayObject* piece(const std::string& name) const { return root->container_table_info_gain->getChildByName(name); }
  // The text field of this name in the pay-table area.
  TextField* text(const std::string& name) const { return dynamic_cast<TextField*>(piece(name)); }
};

struct TextCase {
  std::string name, text;
  double x, y;
};

// The top of row k's line of `size` in a table of `rows`: rows 172 / rows apart from the
// frame's inner edge (y 4), each line centred on its H / rows high band.
double row_y(int k, int rows, double size) {
  return 4 + k * 172.0 / rows + (180.0 / rows - font_metrics().line_height(size)) / 2;
}

TEST_F(PayTable, NormalTableTextsPlacesAndGeometry) {
  root->GLB_BET_MULTIPLIER = 2;
  Sprite& area = build("JACK_OR_BETTER");
  const std::vector<TextCase> cases = {
      {"tf_gameplay", "JACKS OR BETTER", 0, 184}, {"t1f0", "ROYAL FLUSH", 5, row_y(0, 9, 16)},
      {"t2f0", "250", 161, row_y(0, 9, 16)},      {"t3f0", "500", 267, row_y(0, 9, 16)},
      {"t4f0", "JACKPOT", 384, row_y(0, 9, 16)},  {"t5f0", "JACKPOT", 502, row_y(0, 9, 16)},
      {"t6f0", "JACKPOT", 663, row_y(0, 9, 16)},  {"t1f3", "FULL HOUSE", 5, row_y(3, 9, 16)},
      {"t2f3", "9", 161, row_y(3, 9, 16)},        {"t4f3", "27", 384, row_y(3, 9, 16)},
      {"t6f3", "45", 663, row_y(3, 9, 16)},       {"t1f8", "JACKS OR BETTER", 5, row_y(8, 9, 16)},
      {"t5f8", "4", 502, row_y(8, 9, 16)},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextField* field = text(c.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_DOUBLE_EQ(field->x, c.x);
    EXPECT_NEAR(field->y, c.y, 1e-9);
    EXPECT_EQ(field->format.color, 0xFEF17Au);
    EXPECT_EQ(field->format.size, c.name == "tf_gameplay" ? 20 : 16);
  }
  EXPECT_EQ(text("t2f9"), nullptr);

  const std::vector<int32_t> bars = {root->GLB_Table_V_bar_2, root->GLB_Table_V_bar_3, root->GLB_Table_V_bar_4,
                                     root->GLB_Table_V_bar_5, root->GLB_Table_V_bar_6, root->GLB_Table_V_bar_7};
  EXPECT_EQ(bars, (std::vector<int32_t>{294, 365, 471, 588, 706, 867}));
  EXPECT_EQ(root->GLB_arr_redShape_Width, (std::vector<double>{0, 71, 106, 117, 118, 161}));
  EXPECT_EQ(root->GLB_ShapeRed_W_jackpot, 193);
  EXPECT_EQ(root->GLB_Block_jackpot_center_X, 963);
  EXPECT_EQ(root->GLB_Table_V_Poz_gameplay, 184);
  EXPECT_DOUBLE_EQ(root->GLB_height_row_table, 20);

  // Two coins: the column between bars 3 and 4.
  DisplayObject* column = piece("flat_shape_selected_bet");
  ASSERT_NE(column, nullptr);
  EXPECT_DOUBLE_EQ(column->x, 365);
  EXPECT_NEAR(column->width(), 106, 1e-9);
  EXPECT_NEAR(column->height(), 178, 1e-9);
  root->move_selected_bet_column(3);
  EXPECT_DOUBLE_EQ(column->x, 471);
  EXPECT_NEAR(column->width(), 117, 1e-9);

  // The right block: jackpot text, the two gauges, and the tap area on top of them.
  EXPECT_DOUBLE_EQ(piece("jackpot_text_pic")->x, 963.5);
  EXPECT_DOUBLE_EQ(piece("rizuzor_piggy_gauge")->x, 892);
  EXPECT_LT(area.getChildIndex(piece("rizuzor_gauge_clover")), area.getChildIndex(piece("jackpot_block_right")));
  EXPECT_LT(area.getChildIndex(piece("jackpot_block_right")), area.getChildIndex(piece("tf_gameplay")));

  // Centred on the 1136-wide stage (the frame's stroke included), 2 px from the top.
  EXPECT_NEAR(area.x, (1136 - area.width()) / 2, 1e-9);
  EXPECT_DOUBLE_EQ(area.y, 2);
  EXPECT_EQ(root->GLB_piggygauge_X, static_cast<int32_t>(area.x + piece("rizuzor_piggy_gauge")->x));
  EXPECT_EQ(root->GLB_clovergauge_Y, static_cast<int32_t>(2 + piece("rizuzor_gauge_clover")->y));
}

// With the window's own fonts, every row of the tables of 9, 10 and 11 rows lies inside the
// frame (its top border once cut through the first row), and in every table each row's line is
// centred on the band its win highlight covers.
TEST_F(PayTable, RowsFitTheFrameAndTheirHighlights) {
  ASSERT_TRUE(install_desktop_font_metrics());
  struct Case {
    std::string variant;
    int rows;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{"JACK_OR_BETTER", 9, true},
                                         {"DEUCES_WILD", 10, true},
                                         {"DOUBLE_BONUS_POKER", 11, true},
                                         {"DOUBLE_DOUBLE_BONUS", 13, false},
                                         {"SUPER_DOUBLE_DOUBLE_BONUS", 15, false}}) {
    SCOPED_TRACE(c.variant);
    build(c.variant);
    ASSERT_EQ(root->GLB_TOTAL_POSSIBLE_HANDS, c.rows);
    for (int i = 0; i < c.rows; ++i) {
      for (const std::string& column : {std::string("t1f"), std::string("t2f")}) {
        TextField* field = text(column + std::to_string(i));
        ASSERT_NE(field, nullptr);
        const double line = font_metrics().line_height(field->format.size);
        // The highlight of row i, in the area's units at DEVICE_RATIO 1.
        const double band_top = 2 + root->thickness_stroke + i * 172.0 / c.rows - 2;
        EXPECT_NEAR(field->y + line / 2, band_top + root->GLB_height_row_table / 2, 1e-9) << i;
        if (c.inside) {
          EXPECT_GE(field->y, root->thickness_stroke / 2) << i;
          EXPECT_LE(field->y + line, root->GLB_Table_H_max - root->thickness_stroke / 2) << i;
        }
      }
    }
  }
  install_font_metrics(nullptr);
}

TEST_F(PayTable, TextSizeComesFromTheRowsAndStaysForTheTournament) {
  struct Case {
    std::string variant;
    double size;
    int rows;
  };
  // 15 rows: 14; the tournament table keeps it; 13 rows: 16 again.
  const std::vector<Case> cases = {
      {"SUPER_DOUBLE_DOUBLE_BONUS", 14, 15}, {"TOURNAMENT", 14, 9}, {"DOUBLE_DOUBLE_BONUS", 16, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    build(c.variant);
    EXPECT_EQ(text("t1f1")->format.size, c.size);
    EXPECT_EQ(text("t2f1")->format.size, c.size);
    EXPECT_NEAR(text("t2f1")->y, row_y(1, c.rows, c.size), 1e-9);
    EXPECT_EQ(text("tf_gameplay")->format.size, 20);
  }
}

TEST_F(PayTable, TournamentTableHasOnePayColumnAndTheRoundClock) {
  Sprite& area = build("TOURNAMENT");
  EXPECT_EQ(text("t2f0")->text(), "5000");
  EXPECT_DOUBLE_EQ(text("t2f0")->x, 326);
  EXPECT_EQ(text("t3f0"), nullptr);
  EXPECT_EQ(piece("jackpot_block_right"), nullptr);
  DisplayObject* column = piece("flat_shape_selected_bet");
  EXPECT_EQ(area.getChildIndex(column), 0);  // under the frame lines
  // The single pay column runs from 265 to 530, the same right edge that the row mark stops at for
  // a tournament.
  EXPECT_DOUBLE_EQ(column->x, 265);
  EXPECT_NEAR(column->width(), 265, 1e-9);
  DisplayObject* clock = piece("tournament_game_block_clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_DOUBLE_EQ(clock->x, 795);
  EXPECT_DOUBLE_EQ(clock->y, 90);
}

TEST_F(PayTable, CloverGameShowsThePaysAndItsOwnBlock) {
  // A marker value: this table has no piggy gauge, so building it must leave the recorded point
  // alone.
  root->GLB_piggygauge_X = 77;
  build("LUCKY_CLOVER_GAME");
  // The royal flush shows plain pays here, 3 x 250 = 750 and 5 x 250 = 1250, where the normal
  // table says JACKPOT.
  EXPECT_EQ(text("t4f0")->text(), "750");
  EXPECT_EQ(text("t6f0")->text(), "1250");
  EXPECT_EQ(piece("jackpot_text_pic"), nullptr);
  EXPECT_EQ(piece("rizuzor_piggy_gauge"), nullptr);
  EXPECT_EQ(piece("jackpot_block_right"), nullptr);
  EXPECT_EQ(root->GLB_piggygauge_X, 77);
  ASSERT_NE(piece("clover_hat_big_block_right"), nullptr);
  EXPECT_DOUBLE_EQ(piece("clover_game_block_clock")->y, 160);
  EXPECT_FALSE(piece("jackpot_block_right_clover")->mouseEnabled);
}

TEST_F(PayTable, TapOnTheRightBlockOpensTheInformationScreenOnce) {
  build("DEUCES_WILD");
  // Measured in stage coordinates, which the pointer calls take. Both taps use this same point, so
  // the second lands after the first has already opened the screen.
  Rect r = piece("jackpot_block_right")->bounds_in(services().stage.get());
  for (int i = 0; i < 2; ++i) {
    services().stage->pointer_down(r.x + r.width / 2, r.y + r.height / 2);
    services().stage->pointer_up(r.x + r.width / 2, r.y + r.height / 2);
    setup_queue().drain();
  }
  int screens = 0;
  // The comparison adds 1 for each match, so a second screen would make the count 2.
  for (const DisplayPtr& c : root->children()) screens += c->name == "popup_info_jackpot_piggy_clover";
  EXPECT_EQ(screens, 1);
}

// Counts KILL calls. It is a Sprite so that it can sit in the area, and a PayTableClock so that
// the teardown can stop it.
class CountingClock : public Sprite, public PayTableClock {
public:
  void KILL() override { ++kills; }
  int kills = 0;
};

TEST_F(PayTable, TeardownStopsTheCloverClockAndEmptiesTheArea) {
  root->REMOVEALL_TABLE_INFO_REWARDS();  // nothing to do on an empty area
  Sprite& area = build("LUCKY_CLOVER_GAME");
  // The real clock makes way for the counting one under the same name. The test's own shared
  // pointer keeps that one alive, so its count can be read after the area is emptied.
  area.removeChild(piece("clover_game_block_clock"));
  auto clock = std::make_shared<CountingClock>();
  clock->name = "clover_game_block_clock";
  area.addChild(clock);
  root->REMOVEALL_TABLE_INFO_REWARDS();
  EXPECT_EQ(clock->kills, 1);
  EXPECT_EQ(area.numChildren(), 0);
}

TEST_F(PayTable, RowHighlightOverARowOfATenRowTable) {
  build("DEUCES_WILD");
  root->CONSTRUCTOR_Bar_Result_Highlight(2);
  root->CONSTRUCTOR_Bar_Result_Highlight(5);  // a second request keeps the first mark
  setup_queue().drain();
  DisplayObject* bar = root->getChildByName("bar_result_highlight");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(root->getChildIndex(bar), root->numChildren() - 1);
  // Ten rows lie 17.2 apart, so row 2 gives 34.4 + 6 = 40.4. Had the second request moved the mark
  // to row 5, it would sit 51.6 lower.
  EXPECT_NEAR(bar->y, 40.4, 1e-9);
  EXPECT_NEAR(bar->height(), 18, 1e-9);
  // The mark ends at the last bar, 867, and leaves the right block uncovered.
  EXPECT_NEAR(bar->width(), 867, 1e-9);
  EXPECT_DOUBLE_EQ(bar->x, root->container_table_info_gain->x);
  EXPECT_DOUBLE_EQ(bar->alpha, 0.4);

  // Needed before the next mark: a request made while one exists keeps the old one, which would
  // still be 867 wide.
  root->REMOVE_Bar_Result_Highlight();
  EXPECT_EQ(root->getChildByName("bar_result_highlight"), nullptr);
  build("TOURNAMENT");
  root->CONSTRUCTOR_Bar_Result_Highlight(0);
  // Read without a drain, so the call itself has to add the mark and give it its width.
  EXPECT_NEAR(root->getChildByName("bar_result_highlight")->width(), 530, 1e-9);
}

// Pictures to look at (build folder): Jacks or Better and a 15-row table on the felt, with the
// mark over a paid row.
TEST_F(PayTable, PicturesOfTwoTables) {
  // Comes before the builds, so the text fields are made with the desktop metrics in place.
  install_desktop_font_metrics();
  root->addChildAt(services().symbols.create("BG_style_1"), 0);
  root->Tracing_module->visible = false;  // the message band, out of sight as at rest
  const std::vector<std::pair<std::string, std::string>> tables = {
      {"JACK_OR_BETTER", "paytable_jacks_or_better.png"}, {"SUPER_DOUBLE_DOUBLE_BONUS", "paytable_15_rows.png"}};
  for (const auto& [variant, file] : tables) {
    SCOPED_TRACE(variant);
    // On the first pass there is no mark and this has to be harmless. On the second it clears the
    // mark of the table before, which would otherwise be kept.
    root->REMOVE_Bar_Result_Highlight();
    build(variant);
    root->REFRESH_JACKPOT_AMOUNT_DISPLAY();
    root->CONSTRUCTOR_Bar_Result_Highlight(3);
    setup_queue().drain();
    const std::string png = std::string(VP_BUILD_DIR) + "/" + file;
    ASSERT_TRUE(render_stage_to_png(*services().stage, png));
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    // Reading the file back shows that it is a valid picture of the stage's width; the pixels
    // themselves are left to the eye.
    ASSERT_TRUE(read_png(png, pixels, w, h));
    EXPECT_EQ(w, 1136);
  }
  EXPECT_TRUE(services().symbols.warned().empty());
}

}  // namespace
