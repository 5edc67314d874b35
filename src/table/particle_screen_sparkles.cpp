// The powder over the middle of the screen and the sparkles over the whole of it: each piece
// fades in where it is drawn, drifts a little and shrinks away.
#include <cmath>

#include "platform/random.h"
#include "platform/services.h"
#include "table/particles.h"

void ScreenSparkles::make_particles() {
  count_ = count();
  const double dr = device_ratio();
  const double w = stage_width();
  const double band_top = top(), band_bottom = bottom();
  for (int i = 0; i < count_; ++i) {
    // Reals in (0, w] and (top, bottom], rounded up.
    const double px = std::ceil(w - Math_random() * w);
    const double py = std::ceil(band_bottom - Math_random() * (band_bottom - band_top));
    std::shared_ptr<MovieClip> piece = add_particle(artwork(one_of_three()), i);
    play_from_random_frame(*piece, piece->totalFrames() + 1);
    const double s = uniform(min_size(), max_size());
    piece->x = px;
    piece->y = py;
    piece->alpha = 0;
    piece->scaleX = piece->scaleY = s * dr;
    tween(piece, 0.1, {.alpha = 1});
    const double seconds = uniform(0.1, 0.6);
    TweenVars end{.x = px + whole(uniform(-25, 25)),
                  .y = py + whole(uniform(-25, 25)),
                  .scaleX = end_scale(),
                  .scaleY = end_scale()};
    if (turns()) end.rotation = Math_random() < 0.5 ? 180 : -180;
    tween(piece, seconds, end, Ease::QuintIn, 0,
          while_on_tree<ScreenSparkles>([name = piece->name](ScreenSparkles& me) { me.particle_done(name); }));
  }
}

std::string Particle_delicious_powder::artwork(int32_t pick) const {
  return pick == 3 ? "Topping_bar_sprite_yellow" : "Glow_sparkle_powder_particle";
}

std::string Particle_sparkling_screen::artwork(int32_t pick) const {
  return pick == 2 ? "Glow_powder_ball_particle" : "Star";
}
