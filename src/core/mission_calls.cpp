// The new daily mission that the return check chooses.
#include "core/game_root.h"

// A new mission, uniform from 1 to 5, its score 0 (lands with the daily missions).
void GAME_ROOT::CHOOSE_RDM_DAILY_MISSION() {}

// The mission's target and title, and the bar's mission icon (lands with the daily missions).
void GAME_ROOT::REFRESH_DAILYMISSION_DISPLAY() {}
