// The statistics and progress store "So_Stats_n_mission".
#include "core/game_root.h"

// Loads the statistics and progress (lands with the local stores).
void GAME_ROOT::LOAD_STATS_STATUS() {}
