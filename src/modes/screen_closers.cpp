// Closing the clover screens by name from the lobby road.
#include "core/game_root.h"

// Each calls the open screen's own close (lands with its screen).
void GAME_ROOT::close_popup_Warning_drawing_card() {}
void GAME_ROOT::close_popup_Time_up_clover() {}
