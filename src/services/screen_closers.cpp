// Closing the shop's notices and offers by name from the lobby road.
#include "core/game_root.h"

// Each calls the open screen's own close (lands with its screen).
void GAME_ROOT::close_popup_missing_credit() {}
void GAME_ROOT::close_popup_Exclusive_starter() {}
