/*
 * Spawns a row of short-lived sprites, gives each a random brightness, delay and height by tweens,
 * and counts the finished ones until the effect leaves its parent.
 */
#include "lobby/glowball_energy.h"

#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/services.h"

glowball_energy::glowball_energy() {
  mouseEnabled = false;
  mouseChildren = false;
}

void glowball_energy::setup() {
  if (!parent()) return;
  std::weak_ptr<DisplayObject> weak_self = weak_from_this();
  for (int i = 0; i < particle_count; ++i) {
    std::shared_ptr<MovieClip> ball = services().symbols.create("globall_sprite");
    ball->name = "fball" + std::to_string(i);
    // Spreads the balls from x = -100 to x = 90.
    ball->x = -100 + 10 * i;
    ball->y = 0;
    ball->alpha = 0;
    ball->mouseEnabled = false;
    addChild(ball);
    const double s = Math_random();
    const double delay = Math_random() * 0.5;
    const double rise_to = -60 - Math_random() * 30;  // in (-90, -60]
    // Draws above 0.8 become fully opaque, so 0.85 gives 1 while 0.3 stays 0.3.
    tween(ball, 0.01, {.alpha = s > 0.8 ? 1.0 : s}, Ease::Linear, delay);
    tween(ball, 0.5, {.y = rise_to}, Ease::QuadOut, delay, [weak_self, name = ball->name] {
      if (auto me = std::dynamic_pointer_cast<glowball_energy>(weak_self.lock())) me->particle_done(name);
    });
  }
}

void glowball_energy::particle_done(const std::string& name) {
  if (DisplayObject* ball = getChildByName(name)) removeChild(ball);
  // Counts finished tweens, not removed children, so a ball already gone cannot hold the effect
  // open.
  if (++done_ >= particle_count) remove_from_parent();
}
