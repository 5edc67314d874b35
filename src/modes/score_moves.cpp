// Score moves of the generated players, the player's rank and the prizes.
#include "core/game_root.h"

// Moves the generated scores toward the target rank and recomputes the player's rank (lands
// with the score moves).
void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(int32_t /*target_rank*/) {}
