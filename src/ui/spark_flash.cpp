#include "ui/spark_flash.h"

#include <cmath>
#include <memory>

#include "platform/random.h"
#include "platform/services.h"

namespace {
constexpr double box_from_scale = 0.5;
constexpr double box_grow_seconds = 0.8;
constexpr double spark_delay_max = 0.5;
constexpr double spark_life = 0.3;
}  // namespace

void SparkFlash::grow_box_in() {
  box_ = need("UI_box");
  mouseEnabled = false;
  mouseChildren = false;
  if (box_) {
    const double dr = device_ratio();
    box_->scaleX = box_->scaleY = box_from_scale;
    tween(box_->self(), box_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::ElasticOut);
  }
}

// Sparks at random offsets within the spread and random sizes, each gone 0.3 s after its own
// random delay.
void SparkFlash::create_glowballs() {
  const double dr = device_ratio();
  for (int32_t i = 0; i < num_glow_balll; ++i) {
    std::shared_ptr<MovieClip> ball = services().symbols.create("glow_flash_blink");
    ball->name = "fball" + std::to_string(i);
    ball->mouseEnabled = false;
    ball->x = std::trunc(getRandom(-spacing_X, spacing_X));
    ball->y = std::trunc(getRandom(-spacing_Y, spacing_Y));
    const double scale = getRandom(0, 1) * dr;
    ball->scaleX = ball->scaleY = scale;
    addChild(ball);
    std::weak_ptr<DisplayObject> weak = ball;
    after(getRandom(0, spark_delay_max) + spark_life, [this, weak] {
      if (auto b = weak.lock()) kill_ball(b.get());
    });
  }
}

void SparkFlash::kill_ball(DisplayObject* ball) {
  if (ball && ball->parent() == this) removeChild(ball);
}

double SparkFlash::getRandom(double min, double max) const { return min + Math_random() * (max - min); }

// The box shrinks and fades out (the kit's close), then the notice leaves the root.
void SparkFlash::KILL() { close(); }
