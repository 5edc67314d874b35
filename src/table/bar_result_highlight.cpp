/*
 * Draws one pale 100 by 100 rectangle when built, then stretches and moves it over the requested
 * pay table row each time place_over_row runs.
 */
#include "table/bar_result_highlight.h"

#include <cmath>
#include <memory>

#include "core/game_root.h"

Bar_result_highlight::Bar_result_highlight() : Screen("Bar_result_highlight", "Bar_result_highlight") {
  mouseEnabled = false;
  mouseChildren = false;
  if (numChildren() == 0) {
    auto bar = std::make_shared<Shape>();
    bar->graphics.beginFill(0xFFF3A6, 1);
    bar->graphics.drawRect(0, 0, 100, 100);
    bar->graphics.endFill();
    addChild(bar);
  }
}

// Half the table's width in the tournament, up to bar 7 otherwise; one row high; alpha 0.4.
void Bar_result_highlight::place_over_row(const GAME_ROOT& root, int row) {
  const double ratio = root.DEVICE_RATIO;
  const double wide = root.GLB_TOURNAMENT_GAME ? root.GLB_Table_W_max / 2.0 : root.GLB_Table_V_bar_7;
  const int rows = root.GLB_TOTAL_POSSIBLE_HANDS;
  // The rows share the table height less 8: 208 high with 10 rows gives a step of 20. With a
  // stroke of 1, row 3 then starts at (2 + 1 + 60) = 63, times the device ratio.
  const double step = rows > 0 ? (root.GLB_Table_H_max - 8.0) / rows : 0;
  scaleX = scaleY = 1;
  width(wide * ratio);
  height(root.GLB_height_row_table * ratio);
  alpha = 0.4;
  x = root.container_table_info_gain ? root.container_table_info_gain->x : 0;
  y = (2 + root.thickness_stroke + row * step) * ratio;
  if (!std::isfinite(y)) y = 0;
}
