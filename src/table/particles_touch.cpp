// The touch burst under every tap.
#include "core/game_root.h"

// Emits the touch burst at the tap (lands with the particle effects).
void GAME_ROOT::trigger_particle_touch(PointerEvent& /*event*/) {}
