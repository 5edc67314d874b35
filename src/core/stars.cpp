// Stars and levels.
#include "core/game_root.h"

// The stars of a paid win, with a level-up at the target (lands with stars and levels).
void GAME_ROOT::INCREASE_STAR_AMOUNT() {}
