// The generated tournament players.
#include "core/game_root.h"

// Loads the players from their store or generates them (lands with the generated players).
void GAME_ROOT::INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY() {}

// Saves the generated players to "ARRAY_LEADERBOARD_GEN_DICTIONNARY" (lands with the generated players).
void GAME_ROOT::SAVE_FAKE_LEADERBOARD() {}
