// The pay table across the top of the play screen: the five-column table of the classic games
// and the lucky-clover game, the one-column tournament table, the selected-coins column and the
// teardown. Everything is drawn in design pixels; the area is then scaled by DEVICE_RATIO.
#include "table/pay_table.h"

#include <cmath>
#include <vector>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/pay_table_clock.h"
#include "ui/parts.h"

namespace pay_table {

// Gives the y that centres one text line in its row. The step between rows is taken from the
// height less 8 px, while the centring uses the full band, so lower rows sit slightly higher than
// an even split would put them: with 10 rows, row 9 is 9 * 8 / 10 = 7.2 px higher. Without rows it
// returns the stroke instead of dividing by zero.
double row_text_y(int row, int rows, const TextFormat& format) {
  if (rows <= 0) return stroke;
  const double band = static_cast<double>(table_height) / rows;
  return stroke + row * (table_height - 8.0) / rows + (band - font_metrics().line_height(format.size)) / 2;
}

TextField& add_text(Sprite& area, const std::string& name, const std::string& text, const TextFormat& format,
                    double field_width, double x, double y) {
  auto field = std::make_shared<TextField>();
  field->name = name;
  // A copy, so that the table's colour does not reach the format the caller passed, which is often
  // one of the root's shared ones.
  TextFormat own = format;
  own.color = colour;
  field->format = own;
  field->selectable = false;
  field->mouseEnabled = false;
  field->fieldWidth = field_width;
  field->fieldHeight = font_metrics().line_height(own.size) + 4;
  field->x = x;
  field->y = y;
  field->text(text);
  area.addChild(field);
  // The local pointer ends here, so the reference is good only while the area keeps the field; a
  // teardown of the table ends it.
  return *field;
}

// Keeps one piece per name: if the name is taken, the present piece is returned where it stands,
// and neither `piece` nor the position is used. Null comes back only when the name is free and
// there is no piece to add.
DisplayObject* add_piece_once(Sprite& area, const std::string& name, const DisplayPtr& piece, double x, double y) {
  if (DisplayObject* present = optional_part(area, name)) return present;
  if (!piece) return nullptr;
  piece->name = name;
  piece->x = x;
  piece->y = y;
  return area.addChild(piece);
}

DisplayObject* add_piece_once(Sprite& area, const std::string& name, const std::string& symbol, double x, double y) {
  // Checked before the symbol is created, so no artwork is made just to be dropped by the other
  // overload.
  if (DisplayObject* present = optional_part(area, name)) return present;
  return add_piece_once(area, name, services().symbols.create(symbol), x, y);
}

// Reads the title's y from the root, so set_frame_fields() must have run. Row names are "t1f0",
// "t1f1" and so on; the pay columns use the same scheme from "t2f".
void add_title_and_names(GAME_ROOT& root, Sprite& area) {
  add_text(area, "tf_gameplay", root.GLB_GAMEPLAY_MODE_INFO_TXT, root.Format_text_name_gameplay, 500, 0,
           root.GLB_Table_V_Poz_gameplay);
  // Rows are spaced by this count but the loop runs over the reward list, so the two must describe
  // the same table or the names leave the frame.
  const int rows = root.GLB_TOTAL_POSSIBLE_HANDS;
  for (size_t i = 0; i < root.GLB_Arr_DICO_REWARDS.size(); ++i)
    add_text(area, "t1f" + std::to_string(i), root.GLB_Arr_DICO_REWARDS[i].name_reward, root.Format_text_name_reward,
             400, 5, row_text_y(static_cast<int>(i), rows, root.Format_text_name_reward));
}

// Scales and centres the finished area. It runs last in both builders because the width depends on
// the pieces already added. The container is dereferenced unchecked; the builders return earlier
// when there is none.
void place_area(GAME_ROOT& root) {
  Sprite& area = *root.container_table_info_gain;
  const double ratio = root.DEVICE_RATIO;
  area.scaleX = area.scaleY = ratio;
  area.x = (services().stage->stageWidth() - area.width()) / 2;
  area.y = stroke / 2;
  // The bursts aim at these points in the root's coordinates, so the piece's design position is
  // scaled and shifted by the area: with ratio 2, area.x 30 and piggy x 100, the target x is 230.
  // Without the piece the earlier values stay.
  if (DisplayObject* piggy = optional_part(area, "rizuzor_piggy_gauge")) {
    root.GLB_piggygauge_X = to_int32(area.x + ratio * piggy->x);
    root.GLB_piggygauge_Y = to_int32(area.y + ratio * piggy->y);
  }
  if (DisplayObject* clover = optional_part(area, "rizuzor_gauge_clover")) {
    root.GLB_clovergauge_X = to_int32(area.x + ratio * clover->x);
    root.GLB_clovergauge_Y = to_int32(area.y + ratio * clover->y);
  }
}

}  // namespace pay_table

namespace {

using namespace pay_table;

// Frame size, stroke and title line, common to both tables.
void set_frame_fields(GAME_ROOT& root) {
  root.GLB_amount_lines_table = 10;
  root.GLB_Table_W_max = table_width;
  root.GLB_Table_H_max = table_height;
  root.thickness_stroke = stroke;
  root.GLB_Table_V_Poz_gameplay = to_int32(root.GLB_Table_H_max + root.thickness_stroke);
}

// Height of one row in design pixels, or 0 when the table has no rows, which avoids a division by
// zero.
double row_height(const GAME_ROOT& root) {
  const int rows = root.GLB_TOTAL_POSSIBLE_HANDS;
  return rows > 0 ? static_cast<double>(root.GLB_Table_H_max) / rows : 0;
}

// The seven bars, the column widths, the right block and the two column lists.
void set_normal_geometry(GAME_ROOT& root) {
  // Held as a double so that the fractions below are not lost to integer division. With a width of
  // 180, bars 2, 4, 5 and 6 fall at 50, 80, 100 and 120.
  const double w = root.GLB_Table_W_max;
  root.GLB_Table_V_bar_2 = to_int32(w / 3 - w / 18);
  root.GLB_Table_V_bar_3 = to_int32(w / 2.9);
  root.GLB_Table_V_bar_4 = to_int32(w / 3 + w / 9);
  root.GLB_Table_V_bar_5 = to_int32(w / 3 + 2 * w / 9);
  root.GLB_Table_V_bar_6 = to_int32(2 * w / 3);
  root.GLB_Table_V_bar_7 = to_int32(2 * w / 3 + w / 6.6);
  // Widths are differences between bars already made whole, so neighbouring columns meet exactly,
  // without a rounding gap.
  root.GLB_ShapeRed_W1 = root.GLB_Table_V_bar_3 - root.GLB_Table_V_bar_2;
  root.GLB_ShapeRed_W2 = root.GLB_Table_V_bar_4 - root.GLB_Table_V_bar_3;
  root.GLB_ShapeRed_W3 = root.GLB_Table_V_bar_5 - root.GLB_Table_V_bar_4;
  root.GLB_ShapeRed_W4 = root.GLB_Table_V_bar_6 - root.GLB_Table_V_bar_5;
  root.GLB_ShapeRed_W5 = root.GLB_Table_V_bar_7 - root.GLB_Table_V_bar_6;
  root.GLB_ShapeRed_W_jackpot = root.GLB_Table_W_max - root.GLB_Table_V_bar_7;
  root.GLB_Block_jackpot_center_X = to_int32(root.GLB_Table_V_bar_7 + root.GLB_ShapeRed_W_jackpot / 2.0);
  // Indexed by coin count, with entry 0 as a filler. At a width of 180, four coins give x = 100
  // here and a width of 20 in the list below. move_selected_bet_column() takes its upper limit
  // from the size of both lists, so they must stay the same length.
  root.GLB_arr_redShape_pozX = {0,
                                static_cast<double>(root.GLB_Table_V_bar_2),
                                static_cast<double>(root.GLB_Table_V_bar_3),
                                static_cast<double>(root.GLB_Table_V_bar_4),
                                static_cast<double>(root.GLB_Table_V_bar_5),
                                static_cast<double>(root.GLB_Table_V_bar_6)};
  root.GLB_arr_redShape_Width = {0,
                                 static_cast<double>(root.GLB_ShapeRed_W1),
                                 static_cast<double>(root.GLB_ShapeRed_W2),
                                 static_cast<double>(root.GLB_ShapeRed_W3),
                                 static_cast<double>(root.GLB_ShapeRed_W4),
                                 static_cast<double>(root.GLB_ShapeRed_W5)};
}

// The frame rectangle and the vertical lines at the given bars, full height.
void add_frame(Sprite& area, const GAME_ROOT& root, const std::vector<int32_t>& bars) {
  auto frame = std::make_shared<Shape>();
  Graphics& g = frame->graphics;
  g.lineStyle(root.thickness_stroke, colour, 1);
  g.drawRect(0, 0, root.GLB_Table_W_max, root.GLB_Table_H_max);
  // Each line starts with its own moveTo, so the bars may come in any order.
  for (int32_t bar : bars) {
    g.moveTo(bar, 0);
    g.lineTo(bar, root.GLB_Table_H_max);
  }
  frame->mouseEnabled = false;
  area.addChild(frame);
}

// A selected-coins column at bar 2, the table's height less half a stroke.
DisplayObject* add_selected_column(Sprite& area, const GAME_ROOT& root, double column_width) {
  DisplayPtr shape = services().symbols.create("Flat_shape_selected_bet");
  // The name by which move_selected_bet_column() and the teardown find the column again.
  shape->name = "flat_shape_selected_bet";
  shape->mouseEnabled = false;
  DisplayObject* added = area.addChild(shape);
  added->x = root.GLB_Table_V_bar_2;
  added->y = 0;
  added->height(root.GLB_Table_H_max - root.thickness_stroke / 2);
  added->width(column_width);
  return added;
}

// The pay columns: column k shows the pay for k coins, right edge 4 px left of its right bar;
// row 0 of columns 3 to 5 reads "JACKPOT" except in the lucky-clover game.
void add_pay_columns(GAME_ROOT& root, Sprite& area) {
  const std::vector<PayTableRow>& table = root.GLB_Arr_DICO_REWARDS;
  const int rows = root.GLB_TOTAL_POSSIBLE_HANDS;
  // Entry coins - 1 is the right edge of that coin column: one coin ends at bar 3, five coins at
  // bar 7.
  const int32_t right_bars[] = {root.GLB_Table_V_bar_3, root.GLB_Table_V_bar_4, root.GLB_Table_V_bar_5,
                                root.GLB_Table_V_bar_6, root.GLB_Table_V_bar_7};
  const bool jackpot_row = root.GLB_GAMEPLAY_SELECTED != "LUCKY_CLOVER_GAME";
  auto add_pay = [&](size_t i, int coins) {
    const PayTableRow& row = table[i];
    // The one-coin pay is shown as loaded; the others are multiplied from it, so a pay of 25 reads
    // 100 for four coins.
    std::string text = coins == 1 ? row.reward : number_to_text(text_to_number(row.reward) * coins);
    if (coins >= 3 && i == 0 && jackpot_row) text = "JACKPOT";
    // The prefix is one ahead of the coin count because "t1f" holds the hand names: three coins on
    // row 0 is "t4f0". The field is 200 wide, so starting 204 left of the bar leaves the 4 px gap.
    add_text(area, "t" + std::to_string(coins + 1) + "f" + std::to_string(i), text, root.Format_text_reward_amount, 200,
             right_bars[coins - 1] - 204, row_text_y(static_cast<int>(i), rows, root.Format_text_reward_amount));
  };
  for (int coins = 1; coins <= 2; ++coins)
    for (size_t i = 0; i < table.size(); ++i) add_pay(i, coins);
  // These three columns are filled row by row, the first two column by column; only the child
  // order differs, not the names or positions.
  for (size_t i = 0; i < table.size(); ++i)
    for (int coins = 3; coins <= 5; ++coins) add_pay(i, coins);
}

}  // namespace

// Empties the area but keeps the container itself and the geometry fields. Repeating it is
// harmless, which matters because the launcher calls it and each builder calls it again.
void GAME_ROOT::REMOVEALL_TABLE_INFO_REWARDS() {
  if (!container_table_info_gain || container_table_info_gain->numChildren() == 0) return;
  Sprite& area = *container_table_info_gain;
  // Ended through its own KILL while it can still be found by name; the loop at the end only
  // detaches children.
  if (auto* clock = optional_part<PayTableClock>(area, "clover_game_block_clock")) clock->KILL();
  // Its listeners and children are dropped explicitly, since detaching the block alone would leave
  // them on it.
  if (auto* block = optional_part<Sprite>(area, "jackpot_block_right")) {
    block->removeAllEventListeners();
    block->removeChildren();
    area.removeChild(block);
  }
  if (DisplayObject* column = optional_part(area, "flat_shape_selected_bet")) area.removeChild(column);
  while (area.numChildren() > 0) area.removeChildAt(area.numChildren() - 1);
}

void GAME_ROOT::CONSTRUCT_TABLE_INFO_REWARDS() {
  REMOVEALL_TABLE_INFO_REWARDS();
  // The smaller size lets the long tables fit; it stays in the shared formats for the next tables.
  const double size = GLB_TOTAL_POSSIBLE_HANDS > 13 ? 14 : 16;
  Format_text_name_reward.size = size;
  Format_text_reward_amount.size = size;
  // The geometry is set before the container check, so the launcher can place the result and win
  // boxes from the table's size even when there is no container.
  set_frame_fields(*this);
  set_normal_geometry(*this);
  if (!container_table_info_gain) return;
  Sprite& area = *container_table_info_gain;
  // Child order is paint order: the frame first, then the selected column, the right block and the
  // texts on top.
  add_frame(area, *this,
            {GLB_Table_V_bar_3, GLB_Table_V_bar_2, GLB_Table_V_bar_4, GLB_Table_V_bar_5, GLB_Table_V_bar_6,
             GLB_Table_V_bar_7});
  GLB_height_row_table = row_height(*this);
  CONSTRUCT_FLAT_COLOR_SHAPE_BET();
  CONSTRUCT_JACKPOT_BLOCK();
  add_title_and_names(*this, area);
  add_pay_columns(*this, area);
  place_area(*this);
}

void GAME_ROOT::CONSTRUCT_TABLE_INFO_REWARDS_TOURNAMENT() {
  REMOVEALL_TABLE_INFO_REWARDS();
  set_frame_fields(*this);
  const double w = GLB_Table_W_max;
  // Only bars 2 and 3 are set for the single pay column: a width of 400 puts them at 100 and 200.
  // The selected column is placed straight from them, without the coin lists.
  GLB_Table_V_bar_2 = to_int32(w / 2 - w / 4);
  GLB_Table_V_bar_3 = to_int32(w / 2);
  GLB_ShapeRed_W1 = GLB_Table_V_bar_3 - GLB_Table_V_bar_2;
  if (!container_table_info_gain) return;
  Sprite& area = *container_table_info_gain;
  add_selected_column(area, *this, GLB_ShapeRed_W1);  // under the frame lines
  add_frame(area, *this, {GLB_Table_V_bar_2, GLB_Table_V_bar_3});
  GLB_height_row_table = row_height(*this);
  add_title_and_names(*this, area);
  const int rows = GLB_TOTAL_POSSIBLE_HANDS;
  // Pays are shown as loaded, with no coin multiple and no "JACKPOT" text.
  for (size_t i = 0; i < GLB_Arr_DICO_REWARDS.size(); ++i)
    add_text(area, "t2f" + std::to_string(i), GLB_Arr_DICO_REWARDS[i].reward, Format_text_reward_amount, 200,
             GLB_Table_V_bar_3 - 204, row_text_y(static_cast<int>(i), rows, Format_text_reward_amount));
  CONSTRUCT_TOURNAMENT_CLOCK_BLOCK();
  place_area(*this);
}

// Over the frame lines and under the texts, then moved to the current coins column.
void GAME_ROOT::CONSTRUCT_FLAT_COLOR_SHAPE_BET() {
  if (!container_table_info_gain) return;
  add_selected_column(*container_table_info_gain, *this, GLB_Table_V_bar_3 - GLB_Table_V_bar_2);
  // Needs the lists filled by set_normal_geometry(). A bet outside 1 to 5 leaves the column where
  // it was just added, on the one-coin column.
  move_selected_bet_column(GLB_BET_MULTIPLIER);
}

// Moves and sizes "flat_shape_selected_bet" to the column of 1 to 5 coins; other counts leave it.
void GAME_ROOT::move_selected_bet_column(double coins) {
  if (!container_table_info_gain) return;
  DisplayObject* column = optional_part(*container_table_info_gain, "flat_shape_selected_bet");
  const int32_t k = to_int32(coins);
  // Entry 0 is the filler, so k starts at 1; checking both sizes also covers lists that are still
  // empty.
  if (!column || k < 1 || k >= static_cast<int32_t>(GLB_arr_redShape_pozX.size()) ||
      k >= static_cast<int32_t>(GLB_arr_redShape_Width.size()))
    return;
  // Design pixels inside the area, so the move is right both before and after place_area() scales
  // it.
  column->x = GLB_arr_redShape_pozX[k];
  column->width(GLB_arr_redShape_Width[k]);
}
