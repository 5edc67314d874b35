// The double-up game and the joker rescue on the root.
#include "core/game_root.h"

// The double-up offer after a paid win (lands with the double-up).
void GAME_ROOT::DOUBLE_GAIN_PROPOSAL() {}

// Closes the joker rescue "POPUP_JOKER_DOUBLEUP" by its kill when open (lands with the double-up).
void GAME_ROOT::close_popup_joker_doubleup() {}

// The bar's yes: takes the stake and deals the double-up cards (lands with the double-up).
void GAME_ROOT::LAUNCH_DOUBLE_PHASE() {}
