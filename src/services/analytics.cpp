// Analytics events.
#include "core/game_root.h"

// Sends the player-summary event "See_you_soon_Poker" (lands with the analytics events).
void GAME_ROOT::COLLECT_DATA_n_SEND_AMPLITUDE() {}
