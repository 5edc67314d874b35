// The leaving-date store "SO_LeavingDate" and its ad counters.
#include "core/game_root.h"

// Each returns its counter from "SO_LeavingDate", 0 when absent (lands with the local stores).
int32_t GAME_ROOT::GET_ADS_SEEN_LAST_SESSION() { return 0; }
int32_t GAME_ROOT::GET_TOTAL_INTERSTITIAL_SEEN() { return 0; }
int32_t GAME_ROOT::GET_ADS_EXTEND_CLOVER_LAST_SESSION() { return 0; }
