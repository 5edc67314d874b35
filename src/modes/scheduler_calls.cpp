// What the one-second scheduler asks of the tournament (built with the score moves and prizes).
#include "core/game_root.h"

// Every generated score moves, then the player's rank is recomputed.
void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE() {}

// One generated player's score moves, then the player's rank is recomputed.
void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE() {}

// The player's place among the generated players (until the leaderboard lands: as last computed).
int32_t GAME_ROOT::GET_PLAYER_TOURNAMENT_RANK() { return GLB_TOURNAMENT_RANK_PLAYER; }

// The prize by the final rank and the tournament end screen.
void GAME_ROOT::CHECK_RANK_AND_GIVE_PRIZE(int32_t /*rank*/) {}
