// The tournament round screens that the bar opens.
#include "core/game_root.h"

// The out-of-credit screen "POPUP_TOURNAMENT_OUT_OF_CREDIT" (lands with the tournament rounds).
void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT() {}

// The ask-quit screen "POPUP_ASK_IF_QUIT_ROUND_TOURNA" (lands with the tournament rounds).
void GAME_ROOT::CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA() {}

// The reward screen at the end of a tournament (lands with the reward screen).
void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_REWARD_END() {}
