// The root's particle emitters: each call adds one new effect as the root's topmost child,
// under a display name no code looks up; the effect runs and removes itself.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/particles.h"

namespace {

template <class Effect>
Effect* emit(GAME_ROOT& root, const std::string& name, double x, double y) {
  auto effect = std::make_shared<Effect>();
  effect->name = name;
  effect->x = x;
  effect->y = y;
  root.addChild(effect);
  return effect.get();
}

}  // namespace

void GAME_ROOT::EMIT_PARTICLE_CASH_ADD(double x, double y) {
  emit<Particle_cash_add>(*this, "particle_cash_add", x, y);
}

void GAME_ROOT::EMIT_PARTICLE_CLOVER_ADD(double x, double y) {
  emit<Particle_clover_add>(*this, "particle_clover_add", x, y);
}

void GAME_ROOT::EMIT_PARTICLE_COIN_PIGGY_ADD(double x, double y) {
  emit<Particle_coin_piggy_add>(*this, "particle_coin_piggy_add", x, y);
}

// The three confetti fall from the top edge over the whole width, wherever they are asked for.
void GAME_ROOT::EMIT_PARTICLE_COIN_CONFETTI(double, double) {
  emit<Particle_confetti_coins>(*this, "particle_confetti_coins", 0, 0);
}

void GAME_ROOT::EMIT_PARTICLE_CONFETTI_COLORS(double, double) {
  emit<particle_confetti_colors>(*this, "particle_confetti_colors", 0, 0);
}

void GAME_ROOT::Emit_topping_confetti_velvo_fx(double, double) {
  emit<Snow_topping_particle_Gen>(*this, "snow_topping_particle", 0, 0);
}

void GAME_ROOT::Emit_Delicious_POWDER_FX() {
  emit<Particle_delicious_powder>(*this, "particle_delicious_powder", 0, 0);
}

void GAME_ROOT::Emit_Sparkling_Screen_FX() {
  emit<Particle_sparkling_screen>(*this, "particle_sparkling_screen", 0, 0);
}

// (x, y) in stage coordinates; the ball crosses at that height to a quarter stage past the right edge.
void GAME_ROOT::Emit_particle_trail_Star(double x, double y) {
  const Point at = globalToLocal({x, y});
  auto ball = std::make_shared<Sparkleball_From_To>();
  ball->name = "sparkleball";
  ball->x = at.x;
  ball->y = at.y;
  ball->scaleX = ball->scaleY = DEVICE_RATIO;
  ball->EndX = to_int32(services().stage->stageWidth() * 1.25);
  ball->EndY = to_int32(y);
  addChild(ball);
}

// Two sparkle balls along the card row, each with its own trail, and one screen sparkle.
void GAME_ROOT::Trigger_VFX_win_firsthand() {
  const double row_y = Board_Container ? Board_Container->y : 0;
  Emit_particle_trail_Star(0, row_y);
  Emit_particle_trail_Star(0, row_y);
  Emit_Sparkling_Screen_FX();
}
