// The analytics event of each table opening.
#include "core/game_root.h"

// One "gamemode_type" event naming the game (lands with the analytics).
void GAME_ROOT::SEND_AMPLITUDE_GAMEPLAY_SELECTED() {}
