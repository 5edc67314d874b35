// The bottom bar of the play screen.
#include "core/game_root.h"

// Closes the bar "bottom_HUD_Actionphase" by its kill (lands with the bar).
void GAME_ROOT::close_bottom_HUD_Actionphase() {}
