// Sounds of a hand's result (each lands with the sounds).
#include "core/game_root.h"

void GAME_ROOT::PlaySound_win_first_draw() {}
void GAME_ROOT::PlaySound_wind_double() {}
void GAME_ROOT::PlaySound_Jackpot() {}
