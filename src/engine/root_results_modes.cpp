// The results of the lucky-clover game and the tournament on the root.
#include "core/game_root.h"

// A lucky-clover hand (lands with the special modes).
void GAME_ROOT::RESULTS_GAMEPLAY_LUCKY_CLOVER(const engine::DetectorResults& /*detectors*/) {}

// A tournament hand (lands with the special modes).
void GAME_ROOT::RESULTS_GAMEPLAY_TOURNAMENT(const engine::DetectorResults& /*detectors*/) {}
