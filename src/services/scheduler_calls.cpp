// What the one-second scheduler asks of the ads (built with the ads).
#include "core/game_root.h"

// An interstitial, and the ad-break overlay in every build.
void GAME_ROOT::CALL_AD_INTERSTITIAL_NOW() {}
