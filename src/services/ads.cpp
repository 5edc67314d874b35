// The ad-mediation service.
#include "core/game_root.h"

// Initialises rewarded videos, interstitials and the banner, once (lands with the ads).
void GAME_ROOT::INIT_AD_SDK() {}

// Forward the app's pause and resume to the ad-mediation service (land with the ads).
void GAME_ROOT::onPause_Ad_mediation() {}
void GAME_ROOT::onResume_Ad_mediation() {}

// Show and hide the bottom banner of the screens that carry it (land with the ads).
void GAME_ROOT::SHOW_AD_BANNER_NOW() {}
void GAME_ROOT::HIDE_AD_BANNER_NOW() {}

// Shows a rewarded video for the unit in GLB_Ad_unit, with the ad break over the game (lands
// with the ads; until then a phone's video pays nothing).
void GAME_ROOT::CALL_AD_NOW() {}
