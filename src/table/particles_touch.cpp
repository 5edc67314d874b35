// The glow burst under every tap on the stage.
#include <memory>

#include "core/game_root.h"
#include "table/particles.h"

// The stage's tap listener: never stops the tap, only adds the burst where it landed.
void GAME_ROOT::trigger_particle_touch(PointerEvent& event) {
  const Point at = globalToLocal({event.stageX, event.stageY});
  Emit_Circle_explod_TOUCH(at.x, at.y);
}

void GAME_ROOT::Emit_Circle_explod_TOUCH(double x, double y) {
  auto burst = std::make_shared<Particle_circle_explode>();
  burst->name = "glow_energy_explode";
  burst->x = x;
  burst->y = y;
  addChild(burst);
}
