// The confetti of a large collect (each lands with the effects).
#include "core/game_root.h"

void GAME_ROOT::EMIT_PARTICLE_COIN_CONFETTI(double /*x*/, double /*y*/) {}
void GAME_ROOT::Emit_topping_confetti_velvo_fx(double /*x*/, double /*y*/) {}
