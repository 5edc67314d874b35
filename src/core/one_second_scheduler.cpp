// The one-second scheduler's tick.
#include "core/game_root.h"

// Runs the duties of each tick in their fixed order (lands with the scheduler).
void GAME_ROOT::onGLB_TIMER_VIP_timeleft_checker() {}
