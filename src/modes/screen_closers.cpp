// Closing the clover screens by name from the lobby road.
#include "core/game_root.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_warning_drawing_card.h"

// Each calls the open screen's own close.
void GAME_ROOT::close_popup_Warning_drawing_card() {
  if (auto* s = child_as<POPUP_Warning_drawing_card>("popup_Warning_drawing_card"))
    s->kill_popup_warning_notif_drawing();
}
void GAME_ROOT::close_popup_Time_up_clover() {
  if (auto* s = child_as<POPUP_Time_up_clover>("popup_Time_up_clover")) s->KILL();
}
