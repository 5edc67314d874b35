// The core-values store "Rizuzor_values".
#include "core/game_root.h"

// Copies the eleven core values into their fields (lands with the local stores).
void GAME_ROOT::INIT_or_COLLECT_RIZUZORVALUES() {}
