// The sparkle ball: it flies to its end point in 0.7 s and leaves a trail of stars and flames on
// the root, one every 4 ms up to 25; the end of its flight takes the trail still in flight.
#include <cmath>

#include "core/game_root.h"
#include "platform/random.h"
#include "platform/services.h"
#include "table/particles.h"

namespace {
const char* const trail_tag = "trail";
const char* const ball_symbol = "Sparkleball_From_To";
constexpr double trail_seconds = 0.3;
}  // namespace

Sparkleball_From_To::Sparkleball_From_To() : made_at_(services().scheduler.now_ms()) {}

// Trail particles live on the root, not inside the ball, so they are taken off here; their
// tweens end with them (the timeline holds its targets weakly).
Sparkleball_From_To::~Sparkleball_From_To() {
  for (const auto& particle : trail_)
    if (auto p = particle.clip.lock()) p->remove_from_parent();
}

int Sparkleball_From_To::trail_in_flight() const {
  int n = 0;
  for (const auto& particle : trail_)
    if (auto p = particle.clip.lock(); p && p->parent()) ++n;
  return n;
}

void Sparkleball_From_To::make_particles() {
  limit_ = trail_limit;
  made_ = 0;
  built_ = false;
  build_when_seen();
  tween(self(), flight_seconds, {.x = double(EndX)}, Ease::QuadOut);
  tween(self(), flight_seconds, {.y = double(EndY)}, Ease::QuadOut, 0,
        while_on_tree<Sparkleball_From_To>([](Sparkleball_From_To& me) { me.end_of_flight(); }));
  make_trail_particle();
}

// The ball's artwork, playing since the ball was made, and the trail particles still in flight.
void Sparkleball_From_To::build_particles() {
  if (built_) return;
  built_ = true;
  if (services().symbols.has(ball_symbol)) {
    auto art = services().symbols.create(ball_symbol);
    art->mouseEnabled = false;
    art->mouseChildren = false;
    if (art->playing()) art->play_since(art->currentFrame(), made_at_);
    addChildAt(art, 0);
  }
  for (const TrailParticle& particle : trail_) dress(particle);
}

void Sparkleball_From_To::make_trail_particle() {
  Sprite* holder = parent();
  if (!holder) return;
  Scheduler& timeline = services().scheduler;
  const double dr = device_ratio();
  const int32_t pick = whole(uniform(1, 4));
  const Rect art = services().symbols.bounds_of(pick == 1 ? "Star" : "FlameBall");
  const double r1 = Math_random();
  const double u1 = uniform(1, 2);
  const double r2 = Math_random();
  const double u2 = uniform(1, 3);
  // Its place on the root now; its artwork and motion once it is seen.
  auto particle = std::make_shared<MovieClip>();
  particle->mouseEnabled = false;
  particle->mouseChildren = false;
  particle->x = x + r1 * 3 * art.width / u1;
  particle->y = y - r2 * 3 * art.height / u2;
  particle->scaleX = particle->scaleY = 3 * dr;
  holder->addChild(particle);
  const int32_t dx = whole(uniform(-100, 10));
  const int32_t dy = whole(uniform(-200, 200));
  trail_.push_back({particle, pick == 1, timeline.now_ms(), x + whole(dx * dr), y + whole(-dy * dr), 0.5 * dr});
  // Its end; the ball keeps its at most 25 particles listed until its own end.
  std::weak_ptr<MovieClip> weak_particle = particle;
  timeline.delayed_call(
      trail_seconds,
      [weak_particle] {
        if (auto p = weak_particle.lock()) p->remove_from_parent();
      },
      std::weak_ptr<void>(particle));
  if (built_) dress(trail_.back());
  if (++made_ < limit_)
    timeline.delayed_call(0.004,
                          while_on_tree<Sparkleball_From_To>([](Sparkleball_From_To& me) { me.make_trail_particle(); }),
                          std::weak_ptr<void>(self()), trail_tag);
}

// The particle as made when it was drawn: its animation and its motion count from then.
void Sparkleball_From_To::dress(const TrailParticle& particle) {
  auto clip = particle.clip.lock();
  if (!clip || !clip->parent()) return;
  services().symbols.build_into(*clip, particle.star ? "Star" : "FlameBall");
  if (clip->playing()) clip->play_since(clip->currentFrame(), particle.start_ms);
  services().scheduler.tween_at(
      clip, particle.start_ms, trail_seconds,
      {.x = particle.end_x, .y = particle.end_y, .scaleX = particle.end_scale, .scaleY = particle.end_scale},
      Ease::QuadOut);
}

void Sparkleball_From_To::end_of_flight() { finish(); }

void Sparkleball_From_To::stop() {
  services().scheduler.cancel_calls(this, trail_tag);
  clear_trail();
  ParticleEmitter::stop();
}

void Sparkleball_From_To::clear_trail() {
  std::vector<TrailParticle> trail = std::move(trail_);
  trail_.clear();
  for (const auto& particle : trail)
    if (auto p = particle.clip.lock()) {
      kill_tweens_of(p.get());
      p->remove_from_parent();
    }
}
