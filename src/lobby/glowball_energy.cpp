#include "lobby/glowball_energy.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/services.h"
#include "platform/stage.h"

glowball_energy::glowball_energy() {
  mouseEnabled = false;
  mouseChildren = false;
}

void glowball_energy::setup() {
  if (!parent()) return;
  Scheduler& timeline = services().scheduler;
  balls_.clear();
  double last_start = timeline.now_ms();
  for (int i = 0; i < particle_count; ++i) {
    const double s = Math_random();
    const double delay = Math_random() * 0.5;
    const double rise_to = -60 - Math_random() * 30;  // in (-90, -60]
    balls_.push_back({s > 0.8 ? 1.0 : s, timeline.start_after(delay), rise_to, false});
    last_start = std::max(last_start, balls_.back().start_ms);
  }
  // The effect leaves when its last ball has risen.
  std::weak_ptr<DisplayObject> weak_self = weak_from_this();
  timeline.tween_at(self(), last_start, rise_seconds, {}, Ease::Linear, [weak_self] {
    if (auto me = weak_self.lock()) me->remove_from_parent();
  });
  if (Stage* stage = this->stage()) stage->defer_building(weak_self);
}

// The balls still in flight, each where it would be had it been built at the start. In a
// frame, a ball whose whole course lies under an opaque screen waits for a later look.
void glowball_energy::build_deferred() {
  Scheduler& timeline = services().scheduler;
  const double now = timeline.now_ms();
  Stage* on = stage();
  const Rect art = services().symbols.bounds_of("globall_sprite");
  auto course = [&art](int i, const Ball& b) {
    return Rect{-100 + 10 * i + art.x, b.rise_to + art.y, art.width, art.height - b.rise_to};
  };
  auto waits = [&](const Ball& b) { return !b.built && b.start_ms + rise_seconds * 1000 > now; };
  // One question for all the balls still to build; one a ball only when some would show.
  Rect all;
  bool any = false;
  for (int i = 0; i < static_cast<int>(balls_.size()); ++i)
    if (waits(balls_[i])) {
      all = any ? all.united(course(i, balls_[i])) : course(i, balls_[i]);
      any = true;
    }
  if (!any) return;
  if (on && !on->shows(*this, all)) {
    on->defer_building(weak_from_this());
    return;
  }
  bool waiting = false;
  for (int i = 0; i < static_cast<int>(balls_.size()); ++i) {
    Ball& b = balls_[i];
    if (!waits(b)) continue;  // built, or risen and gone
    const double x = -100 + 10 * i;
    if (on && !on->shows(*this, course(i, b))) {
      waiting = true;
      continue;
    }
    b.built = true;
    std::shared_ptr<MovieClip> ball = services().symbols.create("globall_sprite");
    ball->name = "fball" + std::to_string(i);
    ball->x = x;
    ball->y = 0;
    ball->alpha = 0;
    ball->mouseEnabled = false;
    addChild(ball);
    timeline.tween_at(ball, b.start_ms, fade_seconds, {.alpha = b.alpha});
    std::weak_ptr<DisplayObject> weak_ball = ball;
    timeline.tween_at(ball, b.start_ms, rise_seconds, {.y = b.rise_to}, Ease::QuadOut, [weak_ball] {
      if (auto done = weak_ball.lock()) done->remove_from_parent();
    });
  }
  if (waiting) on->defer_building(weak_from_this());
  timeline.sample_now();
}
