// The glow burst under every tap: twenty balls from half their radius straight out, shrinking.
#include <cmath>
#include <numbers>

#include "platform/services.h"
#include "table/particles.h"

void Particle_circle_explode::make_particles() {
  count_ = 20;
  const double dr = device_ratio();
  // Twenty steps of 18 degrees close the full circle, starting at 30. Dividing the cosine by 1.5
  // narrows the ring into an upright ellipse.
  double angle = 30;
  for (int i = 0; i < count_; ++i) {
    const double radius = whole(whole(uniform(50, 200)) * dr);
    const double rad = angle * std::numbers::pi / 180;
    angle += 18;
    const double c = std::cos(rad) / 1.5, s_ = std::sin(rad);
    const double s = uniform(0.1, 0.6);
    std::shared_ptr<MovieClip> ball = add_particle("GlowBall_circle_explode", i);
    ball->x = whole(radius / 2 * c);
    ball->y = whole(radius / 2 * s_);
    ball->alpha = 1;
    ball->scaleX = ball->scaleY = s * dr;
    // The random scale is also the duration, so a ball of scale 0.2 finishes in 0.2 s. At radius
    // 120 the first ball goes from about x 35 to 69.
    tween(ball, s, {.x = double(whole(radius * c)), .y = double(whole(radius * s_)), .scaleX = 0.1, .scaleY = 0.1},
          Ease::QuadOut, 0, while_on_tree<Particle_circle_explode>([name = ball->name](Particle_circle_explode& me) {
            me.particle_done(name);
          }));
  }
}
