// The bottom bar of the play screen.
#include "core/game_root.h"
#include "table/bottom_hud_actionphase.h"

// Closes the bar "bottom_HUD_Actionphase" by its kill.
void GAME_ROOT::close_bottom_HUD_Actionphase() {
  if (auto* bar = child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase")) bar->kill();
}
