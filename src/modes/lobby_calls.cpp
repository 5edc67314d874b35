// What the main menu's tournament entry asks of the tournament (built with the tournament).
#include "core/game_root.h"

// The 200 generated players made anew for a new tournament.
void GAME_ROOT::GENERATE_FAKE_LEADERBOARD() {}
