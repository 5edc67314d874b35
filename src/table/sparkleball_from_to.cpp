// The sparkle ball: it flies to its end point in 0.7 s and leaves a trail of stars and flames on
// the root, one every 4 ms up to 25; the end of its flight takes the trail still in flight.
#include <cmath>

#include "core/game_root.h"
#include "platform/random.h"
#include "platform/services.h"
#include "table/particles.h"

namespace {
const char* const trail_tag = "make_trail_particle";
}

Sparkleball_From_To::Sparkleball_From_To() {
  if (services().symbols.has("Sparkleball_From_To")) {
    auto art = services().symbols.create("Sparkleball_From_To");
    art->mouseEnabled = false;
    art->mouseChildren = false;
    addChild(art);
  }
}

// Trail particles live on the root, not inside the ball, so they are taken off here; their
// tweens end with them (the timeline holds its targets weakly).
Sparkleball_From_To::~Sparkleball_From_To() {
  for (const auto& weak : trail_)
    if (auto p = weak.lock()) p->remove_from_parent();
}

int Sparkleball_From_To::trail_in_flight() const {
  int n = 0;
  for (const auto& weak : trail_)
    if (auto p = weak.lock(); p && p->parent()) ++n;
  return n;
}

void Sparkleball_From_To::make_particles() {
  limit_ = trail_limit;
  made_ = 0;
  tween(self(), flight_seconds, {.x = double(EndX)}, Ease::QuadOut);
  tween(self(), flight_seconds, {.y = double(EndY)}, Ease::QuadOut, 0,
        while_on_tree<Sparkleball_From_To>([](Sparkleball_From_To& me) { me.end_of_flight(); }));
  make_trail_particle();
}

void Sparkleball_From_To::make_trail_particle() {
  Sprite* holder = parent();
  if (!holder) return;
  const double dr = device_ratio();
  const int32_t pick = whole(uniform(1, 4));
  std::shared_ptr<MovieClip> particle = services().symbols.create(pick == 1 ? "Star" : "FlameBall");
  particle->mouseEnabled = false;
  particle->mouseChildren = false;
  const Rect art = particle->local_bounds();
  const double r1 = Math_random();
  const double u1 = uniform(1, 2);
  const double r2 = Math_random();
  const double u2 = uniform(1, 3);
  particle->x = x + r1 * 3 * art.width / u1;
  particle->y = y - r2 * 3 * art.height / u2;
  particle->scaleX = particle->scaleY = 3 * dr;
  holder->addChild(particle);
  trail_.push_back(particle);
  const int32_t dx = whole(uniform(-100, 10));
  const int32_t dy = whole(uniform(-200, 200));
  std::weak_ptr<DisplayObject> weak_particle = particle;
  std::weak_ptr<DisplayObject> weak_ball = weak_from_this();
  tween(particle, 0.3, {.x = x + whole(dx * dr), .y = y + whole(-dy * dr), .scaleX = 0.5 * dr, .scaleY = 0.5 * dr},
        Ease::QuadOut, 0, [weak_particle, weak_ball] {
          auto p = weak_particle.lock();
          if (!p) return;
          p->remove_from_parent();
          if (auto ball = std::dynamic_pointer_cast<Sparkleball_From_To>(weak_ball.lock()))
            std::erase_if(ball->trail_, [&p](const std::weak_ptr<DisplayObject>& w) {
              auto q = w.lock();
              return !q || q == p;
            });
        });
  if (++made_ < limit_)
    services().scheduler.delayed_call(
        0.004, while_on_tree<Sparkleball_From_To>([](Sparkleball_From_To& me) { me.make_trail_particle(); }),
        std::weak_ptr<void>(self()), trail_tag);
}

void Sparkleball_From_To::end_of_flight() { finish(); }

void Sparkleball_From_To::stop() {
  services().scheduler.cancel_calls(this, trail_tag);
  clear_trail();
  ParticleEmitter::stop();
}

void Sparkleball_From_To::clear_trail() {
  std::vector<std::weak_ptr<DisplayObject>> trail = std::move(trail_);
  trail_.clear();
  for (const auto& weak : trail)
    if (auto p = weak.lock()) {
      kill_tweens_of(p.get());
      p->remove_from_parent();
    }
}
