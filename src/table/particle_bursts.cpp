// The coin, clover and pig-coin bursts: the particles spread on a ring around the effect, then
// fly along a curve to the cash box or to their gauge.
#include <cmath>
#include <numbers>

#include "core/game_root.h"
#include "platform/services.h"
#include "table/particles.h"

void GaugeBurst::make_particles() {
  count_ = count();
  const double dr = device_ratio();
  const Point aim = target();
  const double target_x = aim.x - x, target_y = aim.y - y;  // in the effect's own coordinates
  double angle = 0;
  for (int i = 0; i < count_; ++i) {
    const double radius = uniform(50, 200) * dr;
    const double rad = angle * std::numbers::pi / 180;
    const double spawn_x = whole(radius * std::cos(rad) / 1.5);
    const double spawn_y = whole(radius * std::sin(rad));
    angle += 360.0 / count_;
    const double delay = uniform(0, 0.3);
    const double s = uniform(0.2, 1.5);
    const double flight = uniform(0.5, 1.5);
    std::shared_ptr<MovieClip> particle = add_particle(artwork(one_of_three()), i);
    particle->x = spawn_x;
    particle->y = spawn_y;
    particle->alpha = 0;
    particle->scaleX = particle->scaleY = s * dr;
    tween(particle, 0, {.alpha = 1}, Ease::Linear, delay);
    TweenVars path;
    path.bezierThrough = {{-spawn_x, -spawn_y}, {-70 * s, -40 * s}, {-200 * s, 0}, {target_x, target_y}};
    tween(particle, flight, path, Ease::QuadInOut, delay,
          while_on_tree<GaugeBurst>([name = particle->name](GaugeBurst& me) { me.particle_done(name); }));
  }
}

std::string Particle_cash_add::artwork(int32_t pick) const {
  return pick == 3 ? "SPRITE_particle_ministar" : "Glow_coin_particles";
}

// The cash box, at the bottom left of the bar.
Point Particle_cash_add::target() const { return {stage_width() / 5, stage_height() - 70 * device_ratio()}; }

std::string Particle_clover_add::artwork(int32_t) const { return "Glow_hat_particles"; }

// The clover gauge's stage point, as the pay table recorded it.
Point Particle_clover_add::target() const {
  const GAME_ROOT* root = game();
  return root ? Point{double(root->GLB_clovergauge_X), double(root->GLB_clovergauge_Y)} : Point{};
}

std::string Particle_coin_piggy_add::artwork(int32_t pick) const {
  return pick == 3 ? "Topping_bar_sprite_yellow" : "Glow_pig_particle";
}

Point Particle_coin_piggy_add::target() const {
  const GAME_ROOT* root = game();
  return root ? Point{double(root->GLB_piggygauge_X), double(root->GLB_piggygauge_Y)} : Point{};
}
