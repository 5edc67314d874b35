// Sounds of the double-up pick.
#include "core/game_root.h"

// With SOUNDFX_ON off, play_sound_effect returns before it touches TheSound or mySoundChannel, so
// a muted pick leaves both as the last audible effect set them.
void GAME_ROOT::PlaySound_woow_tie() { play_sound_effect("Sound_woow_tie"); }
void GAME_ROOT::PlaySound_win_card_higher() { play_sound_effect("Sound_win_card_higher"); }
void GAME_ROOT::PlaySound_Applause_x3() { play_sound_effect("Sound_applause_x3"); }
void GAME_ROOT::PlaySound_Applause_x4() { play_sound_effect("Sound_applause_x4"); }
void GAME_ROOT::PlaySound_loose() { play_sound_effect("Sound_loose"); }
void GAME_ROOT::PlaySound_Oh_Nooo() { play_sound_effect("Sound_oh_noo"); }
