// The reward screens a level-up and a completed daily mission open (built with the reward screens).
#include "core/game_root.h"

// "popup_reward_screen_levelup" over everything, or the layer order restored when it is open.
void GAME_ROOT::CONSTRUCT_POPUP_LEVELUP_REWARD() {}

// "popup_reward_screen_dailymission" over everything, or the layer order restored when it is open.
void GAME_ROOT::CONSTRUCT_POPUP_DAILYMISSION_REWARD() {}
