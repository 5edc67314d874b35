// The powder over the middle of the screen and the sparkles over the whole of it: each piece
// fades in where it is drawn, drifts a little and shrinks away.
#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/services.h"
#include "table/particles.h"

void ScreenSparkles::make_particles() {
  count_ = count();
  Scheduler& timeline = services().scheduler;
  start_ms_ = timeline.now_ms();
  built_ = false;
  pieces_.clear();
  pieces_.reserve(static_cast<size_t>(std::max(count_, 0)));
  const double dr = device_ratio();
  const double w = stage_width();
  const double band_top = top(), band_bottom = bottom();
  int frames_of[4] = {0, 0, 0, 0};  // by the artwork's case, once asked
  double last = 0;
  for (int i = 0; i < count_; ++i) {
    Piece p{};
    // Reals in (0, w] and (top, bottom], rounded up.
    p.x = std::ceil(w - Math_random() * w);
    p.y = std::ceil(band_bottom - Math_random() * (band_bottom - band_top));
    p.pick = one_of_three();
    int& frames = frames_of[p.pick];
    if (frames == 0) frames = services().symbols.frame_count(artwork(p.pick));
    p.frame = std::min(random_frame(frames + 1), frames);
    p.scale = uniform(min_size(), max_size()) * dr;
    p.seconds = uniform(0.1, 0.6);
    p.end_x = p.x + whole(uniform(-25, 25));
    p.end_y = p.y + whole(uniform(-25, 25));
    if (turns()) p.rotation = Math_random() < 0.5 ? 180 : -180;
    p.end_ms = start_ms_ + p.seconds * 1000;  // as the timeline times its motion
    last = std::max(last, p.seconds);
    pieces_.push_back(p);
  }
  // The effect goes with its last piece.
  timeline.delayed_call(last, while_on_tree<ScreenSparkles>([](ScreenSparkles& me) { me.finish(); }),
                        std::weak_ptr<void>(self()));
  build_when_seen();
}

int ScreenSparkles::finished_particles() const {
  const double now = services().scheduler.now_ms();
  return static_cast<int>(
      std::count_if(pieces_.begin(), pieces_.end(), [now](const Piece& p) { return p.end_ms <= now; }));
}

void ScreenSparkles::build_particles() {
  if (built_) return;
  built_ = true;
  const double now = services().scheduler.now_ms();
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i)
    if (pieces_[i].end_ms > now) build_piece(i);
}

// The piece as made when the effect started: its animation and both tweens count from then.
void ScreenSparkles::build_piece(int index) {
  const Piece& p = pieces_[index];
  Scheduler& timeline = services().scheduler;
  std::shared_ptr<MovieClip> piece = add_particle(artwork(p.pick), index);
  if (piece->totalFrames() > 1) piece->play_since(p.frame, start_ms_);
  piece->x = p.x;
  piece->y = p.y;
  piece->scaleX = piece->scaleY = p.scale;
  piece->alpha = 0;
  constexpr double fade_seconds = 0.1;
  if (start_ms_ + fade_seconds * 1000 <= timeline.now_ms())
    piece->alpha = 1;
  else
    timeline.tween_at(piece, start_ms_, fade_seconds, {.alpha = 1});
  TweenVars end{.x = p.end_x, .y = p.end_y, .scaleX = end_scale(), .scaleY = end_scale()};
  end.rotation = p.rotation;
  std::weak_ptr<DisplayObject> weak_piece = piece;
  timeline.tween_at(piece, start_ms_, p.seconds, end, Ease::QuintIn, [weak_piece] {
    if (auto done = weak_piece.lock()) done->remove_from_parent();
  });
}

std::string Particle_delicious_powder::artwork(int32_t pick) const {
  return pick == 3 ? "Topping_bar_sprite_yellow" : "Glow_sparkle_powder_particle";
}

std::string Particle_sparkling_screen::artwork(int32_t pick) const {
  return pick == 2 ? "Glow_powder_ball_particle" : "Star";
}
