// Sounds of the reward screens and the purchase notice.
#include "core/game_root.h"

void GAME_ROOT::PlaySound_firework() { play_sound_effect("Sound_fireworks"); }
void GAME_ROOT::PlaySound_winlevelup() { play_sound_effect("Sound_win_levelup"); }
void GAME_ROOT::PlaySound_iap_purchased() { play_sound_effect("Sound_iap_purchased"); }
