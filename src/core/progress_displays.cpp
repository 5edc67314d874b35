// The level shown in the bar.
#include "core/game_root.h"

// "Lvl " and the level in the bar's cash box, and the star gauge (lands with the levels).
void GAME_ROOT::UPDATE_DISPLAY_LVL() {}
