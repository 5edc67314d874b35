// The tournament round on the root: its screens' constructors, the start and the end of a round,
// and the round clock's stop.
#include "core/game_root.h"
#include "modes/popup_tournament_prelevel.h"
#include "modes/popup_tournament_round_end.h"
#include "modes/popup_tournament_round_pay.h"
#include "modes/tournament_game_block_clock.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {

// An open round-end screen that is not on its way out.
template <class T>
bool still_open(const GAME_ROOT& root) {
  const T* screen = find_screen<T>(root);
  return screen && !screen->closing();
}

}  // namespace

void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_ROUND_PRESCREEN() {
  open_screen<POPUP_Tournament_round_pre_screen>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT() {
  open_screen<POPUP_tournament_out_of_credit>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA() {
  open_screen<POPUP_double_check_end_round_tourna>(*this, WhenOpen::Reorder);
}

// No time-up screen over another round-end screen: that one ends the round, or, when it closes
// without ending it, the round clock opens the time-up screen then.
void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_ROUND_TIME_UP() {
  if (still_open<POPUP_double_check_end_round_tourna>(*this) || still_open<POPUP_tournament_out_of_credit>(*this))
    return;
  open_screen<POPUP_tournament_round_time_up>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::CONSTRUCT_POPUP_ROUND_TOURNA_COMPLETE() {
  open_screen<POPUP_Round_tournament_complete>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::CALL_KILL_TOURNAMENT_ROUND_TIMER() {
  if (!container_table_info_gain) return;
  if (auto* clock = dynamic_cast<Tournament_game_block_clock*>(
          optional_part(*container_table_info_gain, "tournament_game_block_clock")))
    clock->KILL();
}

void GAME_ROOT::start_tournament_round() {
  GLB_GAMEPLAY_SELECTED = "TOURNAMENT";
  GLB_TOURNAMENT_GAME = true;
  GLB_LINKAGE_BG_TO_LOAD = "BG_style_tournament";
  GLB_CREDITS_TOURNAMENT = GLB_START_CREDITS_TOURNAMENT;
  GLB_DATE_TOURNAMENT_ROUND_START = Date();
  GLB_END_OF_ROUND_TOURNAMENT = false;
  ACTION_PHASE_LAUNCHER_GAMEPLAY();
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*this)) bar->GENERAL_INIT();
  close_screen<POPUP_TOURNAMENT_Prelevel>(*this);
  close_main_menu();
}

// Every round-end screen closes, so none is left under the menu to block the next round's quit.
void GAME_ROOT::end_tournament_round() {
  CALL_KILL_TOURNAMENT_ROUND_TIMER();
  REMOVEALL_TABLE_INFO_REWARDS();
  MAIN_MENU_LAUNCHER();
  CONSTRUCT_POPUP_ROUND_TOURNA_COMPLETE();
  close_screen<POPUP_double_check_end_round_tourna>(*this);
  close_screen<POPUP_tournament_out_of_credit>(*this);
  close_screen<POPUP_tournament_round_time_up>(*this);
}
