// The particle effects that results and money displays start (each lands with the effects).
#include "core/game_root.h"

// Two sparkle balls and a screen sparkle for a dealt hand that already wins.
void GAME_ROOT::Trigger_VFX_win_firsthand() {}

void GAME_ROOT::EMIT_PARTICLE_CASH_ADD(double /*x*/, double /*y*/) {}
void GAME_ROOT::EMIT_PARTICLE_CLOVER_ADD(double /*x*/, double /*y*/) {}
void GAME_ROOT::EMIT_PARTICLE_COIN_PIGGY_ADD(double /*x*/, double /*y*/) {}
void GAME_ROOT::EMIT_PARTICLE_CONFETTI_COLORS(double /*x*/, double /*y*/) {}

// The powder of the double-up offer and of a won pick, and the screen sparkle of a won pick.
void GAME_ROOT::Emit_Delicious_POWDER_FX() {}
void GAME_ROOT::Emit_Sparkling_Screen_FX() {}
