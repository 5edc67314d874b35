// Sounds of a hand's result.
#include "core/game_root.h"

// The symbol is recorded in mySoundChannel even when there is no sound player.
void GAME_ROOT::PlaySound_win_first_draw() { play_sound_effect("Sound_win_v1"); }
void GAME_ROOT::PlaySound_wind_double() { play_sound_effect("Sound_win_double"); }
void GAME_ROOT::PlaySound_Jackpot() { play_sound_effect("Sound_jackpot"); }
