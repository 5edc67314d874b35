// The first-launch and tournament stores.
#include "core/game_root.h"

// Saves "SO_First_Launch_Date" (lands with the local stores).
void GAME_ROOT::SO_SAVE_DATE_FIRST_LAUNCH() {}

// Loads "SO_date_refresh_LBoard_tournament" (lands with the local stores).
void GAME_ROOT::SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT() {}
