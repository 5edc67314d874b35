// Sounds of the play screen's bar and cards (each lands with the sounds).
#include "core/game_root.h"

void GAME_ROOT::PlaySound_click_deal() {}
void GAME_ROOT::PlaySoundFX_dealing_cards() {}
void GAME_ROOT::PlaySoundFX_hold_card() {}
void GAME_ROOT::PlaySound_double_proposal() {}
void GAME_ROOT::PlaySoundFX_reward_coin() {}
void GAME_ROOT::PlaySound_little_coin_collect() {}
