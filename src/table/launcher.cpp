// The play-screen launcher: every opening of the table (classic games, the lucky-clover game,
// tournament rounds) builds or refreshes its pieces here, in one fixed order.
#include "core/game_root.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "table/info_boxes.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

void GAME_ROOT::ACTION_PHASE_LAUNCHER_GAMEPLAY() {
  Construct_BG_UI_ActionPhase(GLB_LINKAGE_BG_TO_LOAD);
  CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE();
  LOAD_GOOD_TABLE_INFOS(GLB_GAMEPLAY_SELECTED);
  REMOVEALL_TABLE_INFO_REWARDS();
  if (GLB_TOURNAMENT_GAME) {
    CONSTRUCT_TABLE_INFO_REWARDS_TOURNAMENT();
  } else {
    CONSTRUCT_TABLE_INFO_REWARDS();
  }
  REMOVE_ALL_IN_BOARD_CONTAINER();
  INIT_CARDS_BACK();
  CONSTRUCTOR_INFO_BOX_RESULT();
  CONSTRUCTOR_INFO_BOX_WIN();
  REFRESH_JACKPOT_AMOUNT_DISPLAY();
  CONSTRUCT_POPUP_BOX_INFO_OVERLAY("TAP DEAL TO PLAY!");
  REFRESH_DAILYMISSION_DISPLAY();

  // Both boxes stand on the line just under the pay table.
  const double table_bottom = GLB_Table_H_max * DEVICE_RATIO;
  if (DisplayObject* result = find_named<INFO_BOX_results>(*this)) {
    result->y = table_bottom + result->height() / 2;
    DISPLAY_MSG_INFO_RESULT("GOOD LUCK!");
  }
  if (DisplayObject* win = find_named<INFO_BOX_win>(*this)) {
    const double table_x = container_table_info_gain ? container_table_info_gain->x : 0;
    win->x = table_x + GLB_Table_W_max * DEVICE_RATIO - win->width() / 3;
    win->y = table_bottom + win->height() / 2;
    DISPLAY_MSG_INFO_WIN("");
  }
  Make_sure_UI_layers_well_ordered();
  SEND_AMPLITUDE_GAMEPLAY_SELECTED();
}

// The card row's centre line goes to the middle of the band between the pay table and the bar,
// lowered by half the bar's credit band; the row is centred across the stage.
void GAME_ROOT::REFRESH_POSITION_ELEMENTS() {
  auto* bar = find_named_sprite<BOTTOM_HUD_Actionphase>(*this);
  if (!bar || !Board_Container) return;
  const Stage& st = *services().stage;
  const DisplayObject* band = need_part(*bar, bar->class_name(), "Bounding_box_credit_band");
  const double band_h = band ? band->height() : 0;
  const double table_bottom = GLB_Table_H_max * DEVICE_RATIO;
  Board_Container->y = table_bottom + band_h / 2 + (st.stageHeight() - (table_bottom + bar->height())) / 2;
  Board_Container->x = (st.stageWidth() - Board_Container->width()) / 2;
}
