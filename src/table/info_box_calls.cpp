// Result box, win box and the hint over the cards.
#include "core/game_root.h"

// Closes the hint "popup_Box_info_overlay" by its kill (lands with the result boxes).
void GAME_ROOT::CALL_KILL_INFO_BOX_OVERLAY() {}
