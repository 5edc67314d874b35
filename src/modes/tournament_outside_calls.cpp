// Calls the tournament makes into the analytics and the ad banner; empty stand-ins until the
// analytics event and the banner land in src/services.
#include "core/game_root.h"

void GAME_ROOT::SEND_AMPLITUDE_TOURNAMENT_DATA() {}
void GAME_ROOT::SHOW_AD_BANNER_NOW() {}
void GAME_ROOT::HIDE_AD_BANNER_NOW() {}
