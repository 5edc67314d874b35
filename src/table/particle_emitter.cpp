// What every particle effect shares: its start once it has a parent, its draws, its particles
// and its end.
#include <algorithm>
#include <cmath>

#include "core/game_root.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "table/particles.h"

ParticleEmitter::ParticleEmitter() {
  mouseEnabled = false;
  mouseChildren = false;
}

void ParticleEmitter::setup() {
  if (!parent()) return;  // taken off before its first frame: it never starts
  done_ = 0;
  make_particles();
}

// Overridable, and finish() calls it too, so an effect that owns pieces outside its own children
// must clear them in its override.
void ParticleEmitter::stop() {
  auto keep = self();
  services().scheduler.cancel_calls(this);
  kill_tweens_of(this);
  // The tweens go first: after removeChildren() the particles are no longer listed here to be
  // found.
  for (const DisplayPtr& child : children()) kill_tweens_of(child.get());
  removeChildren();
}

void ParticleEmitter::finish() {
  // The parent may hold the last reference to the effect, so this one keeps it alive until the
  // method returns.
  auto keep = self();
  stop();
  remove_from_parent();
}

double ParticleEmitter::uniform(double a, double b) { return a + Math_random() * (b - a); }

int32_t ParticleEmitter::whole(double v) {
  if (!std::isfinite(v)) return 0;
  // The clamp comes before the cast because casting an out-of-range double to int32_t is
  // undefined; -3.7 gives -3.
  return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

int32_t ParticleEmitter::one_of_three() { return static_cast<int32_t>(std::floor(Math_random() * 3)) + 1; }

int ParticleEmitter::random_frame(int below) {
  return static_cast<int>(std::floor(Math_random() * (below - 1))) + 1;  // 1 .. below - 1
}

void ParticleEmitter::play_from_random_frame(MovieClip& clip, int below) {
  // Drawn even for a one-frame clip, so the artwork does not change how many random numbers are
  // used.
  const int frame = random_frame(below);
  if (clip.totalFrames() > 1) clip.gotoAndPlay(std::min(frame, clip.totalFrames()));
}

void ParticleEmitter::build_when_seen() {
  if (Stage* on = stage())
    on->defer_building(weak_from_this());
  else
    build_particles();
}

// Outside the timeline's run, where every tween due has started: the new ones are applied now.
void ParticleEmitter::build_deferred() {
  // The effect may have left its parent between registering and this call; then nothing is built.
  if (!parent()) return;
  build_particles();
  services().scheduler.sample_now();
}

GAME_ROOT* ParticleEmitter::game() const {
  if (auto* root = dynamic_cast<GAME_ROOT*>(parent())) return root;
  return game_root();
}

double ParticleEmitter::device_ratio() const {
  const GAME_ROOT* root = game();
  return root ? root->DEVICE_RATIO : 1;
}

double ParticleEmitter::stage_width() const { return services().stage->stageWidth(); }
double ParticleEmitter::stage_height() const { return services().stage->stageHeight(); }

std::shared_ptr<MovieClip> ParticleEmitter::add_particle(const std::string& symbol, int index) {
  std::shared_ptr<MovieClip> particle = services().symbols.create(symbol);
  particle->name = "fball" + std::to_string(index);
  particle->mouseEnabled = false;
  particle->mouseChildren = false;
  addChild(particle);
  return particle;
}

void ParticleEmitter::particle_done(const std::string& name) {
  auto keep = self();
  if (DisplayObject* particle = getChildByName(name)) removeChild(particle);
  // Counted even if the child is already gone, so a missing particle cannot keep the effect open;
  // with count_ at 8, the eighth call ends it.
  if (++done_ >= count_) finish();
}
