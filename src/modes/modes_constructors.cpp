// Constructors of the clover and tournament screens.
#include "core/flash_notice.h"
#include "core/game_root.h"
#include "modes/popup_clover_info_bet.h"
#include "modes/popup_info_clover_needed.h"
#include "modes/popup_info_flash_clover.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_tournament_prelevel.h"
#include "modes/popup_warning_drawing_card.h"
#include "ui/open_screen.h"

// Both leaderboard lists name this method in their OPEN entries. The top-50 one then settles
// pending set-ups and looks the lobby up by its display name to open its tab.
void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL() {
  open_screen<POPUP_TOURNAMENT_Prelevel>(*this, WhenOpen::Reorder);
}

// This notice goes through open_flash_notice, which is given no WhenOpen choice here.
void GAME_ROOT::CONSTRUCT_Popup_INFO_FLASH_Clover() { open_flash_notice<POPUP_INFO_FLASH_Clover>(*this); }

void GAME_ROOT::CONSTRUCT_popup_Warning_drawing_card() {
  open_screen<POPUP_Warning_drawing_card>(*this, WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_popup_info_clover_needed() {
  open_screen<POPUP_info_clover_needed>(*this, WhenOpen::Nothing);
}

void GAME_ROOT::CONSTRUCT_popup_Time_up_clover() { open_screen<POPUP_Time_up_clover>(*this, WhenOpen::Nothing); }

// As with the other constructors here, the screen class's OPEN entry calls this by name, so a
// rename must cover both.
void GAME_ROOT::CONSTRUCT_popup_info_bet_clover() { open_screen<POPUP_CLOVER_info_bet>(*this, WhenOpen::Nothing); }
