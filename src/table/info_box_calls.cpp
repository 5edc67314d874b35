// Result box, win box and the hint over the cards.
#include "core/game_root.h"
#include "table/popup_box_info_overlay.h"

// Closes the hint "popup_Box_info_overlay" by its kill.
void GAME_ROOT::CALL_KILL_INFO_BOX_OVERLAY() {
  if (auto* hint = child_as<POPUP_Box_info_overlay>("popup_Box_info_overlay")) hint->kill();
}
