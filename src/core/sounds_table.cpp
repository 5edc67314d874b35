// Sounds of the play screen's bar and cards.
#include "core/game_root.h"

// These leave the music running: play_sound_effect writes mySoundChannel, while Play_SONG and
// Stop_SONG work on mySongChannel. TheSound is shared, so it holds whichever started last.
void GAME_ROOT::PlaySound_click_deal() { play_sound_effect("Sound_click_deal"); }
void GAME_ROOT::PlaySoundFX_dealing_cards() { play_sound_effect("Sound_dealing_cards"); }
void GAME_ROOT::PlaySoundFX_hold_card() { play_sound_effect("Sound_hold_card"); }
void GAME_ROOT::PlaySound_double_proposal() { play_sound_effect("Sound_ting"); }
void GAME_ROOT::PlaySound_little_coin_collect() { play_sound_effect("Sound_little_coin_collect"); }
void GAME_ROOT::PlaySoundFX_reward_coin() { play_sound_effect("Sound_coin_particle"); }
