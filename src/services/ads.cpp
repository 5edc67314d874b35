// The ad-mediation service.
#include "core/game_root.h"

// Initialises rewarded videos, interstitials and the banner, once (lands with the ads).
void GAME_ROOT::INIT_AD_SDK() {}
