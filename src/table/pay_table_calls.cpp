// The pay table as the launcher and the bar use it: its frame, the selected-coins column and the
// winning-row mark.
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/bar_result_highlight.h"
#include "table/open_screen.h"

// Removes the previous hand's row mark at once.
void GAME_ROOT::REMOVE_Bar_Result_Highlight() {
  if (DisplayObject* bar = getChildByName("bar_result_highlight")) removeChild(bar);
}

// Marks the paid row until the next deal; a second call while one is shown changes nothing.
void GAME_ROOT::CONSTRUCTOR_Bar_Result_Highlight(int32_t row) {
  open_screen<Bar_result_highlight>(*this, "bar_result_highlight", WhenOpen::Nothing,
                                    [this, row](auto& bar) { bar.place_over_row(*this, row); });
}

// Empties the pay-table area (stopping the clover clock first lands with the lucky-clover game).
void GAME_ROOT::REMOVEALL_TABLE_INFO_REWARDS() {
  if (container_table_info_gain && container_table_info_gain->numChildren() > 0)
    container_table_info_gain->removeChildren();
}

namespace {
// The table's frame size and place, which the boxes and the card board are laid out from.
void place_table_frame(GAME_ROOT& root) {
  root.GLB_Table_W_max = 1060;
  root.GLB_Table_H_max = 180;
  if (!root.container_table_info_gain) return;
  Sprite& area = *root.container_table_info_gain;
  area.scaleX = area.scaleY = root.DEVICE_RATIO;
  area.x = (services().stage->stageWidth() - root.GLB_Table_W_max * root.DEVICE_RATIO) / 2;
  area.y = 2;
}
}  // namespace

// The frame of the variant's table (its lines, texts and right block land with the pay-table display).
void GAME_ROOT::CONSTRUCT_TABLE_INFO_REWARDS() {
  REMOVEALL_TABLE_INFO_REWARDS();
  place_table_frame(*this);
}

// The frame of the one-column tournament table (its drawing lands with the pay-table display).
void GAME_ROOT::CONSTRUCT_TABLE_INFO_REWARDS_TOURNAMENT() {
  REMOVEALL_TABLE_INFO_REWARDS();
  place_table_frame(*this);
}

// Moves and sizes "flat_shape_selected_bet" to the column of that many coins, when both exist.
void GAME_ROOT::move_selected_bet_column(double coins) {
  if (!container_table_info_gain) return;
  DisplayObject* column = container_table_info_gain->getChildByName("flat_shape_selected_bet");
  const int32_t k = to_int32(coins);
  if (!column || k < 0 || k >= static_cast<int32_t>(GLB_arr_redShape_pozX.size()) ||
      k >= static_cast<int32_t>(GLB_arr_redShape_Width.size()))
    return;
  column->x = GLB_arr_redShape_pozX[k];
  column->width(GLB_arr_redShape_Width[k]);
}
