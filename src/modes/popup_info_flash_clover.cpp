#include "modes/popup_info_flash_clover.h"

#include <cmath>
#include <string>

#include "platform/random.h"
#include "platform/services.h"

namespace {
constexpr double box_from_scale = 0.5;
constexpr double box_grow_seconds = 0.8;
constexpr double words_delay = 0.3;
constexpr double words_grow_seconds = 1;
constexpr double spark_delay_max = 0.5;
constexpr double spark_life = 0.3;
}  // namespace

void POPUP_INFO_FLASH_Clover::setup() {
  box_ = need("UI_box");
  words_ = need("clover_full_txt_img");
  mouseEnabled = false;
  mouseChildren = false;
  const double dr = device_ratio();
  if (box_) {
    box_->scaleX = box_->scaleY = box_from_scale;
    tween(box_->self(), box_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::ElasticOut);
  }
  Full_text_appear();
  GenerateParticle();
}

// The words grow in after a short delay; the notice closes when they are full size.
void POPUP_INFO_FLASH_Clover::Full_text_appear() {
  const double dr = device_ratio();
  if (words_) {
    words_->scaleX = words_->scaleY = 0;
    tween(words_->self(), words_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::QuartOut, words_delay);
  }
  after(words_delay + words_grow_seconds, [this] { KILL(); });
}

void POPUP_INFO_FLASH_Clover::GenerateParticle() { create_glowballs(); }

// Sparks at random offsets within the spread and random sizes, each gone 0.3 s after its own
// random delay.
void POPUP_INFO_FLASH_Clover::create_glowballs() {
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

void POPUP_INFO_FLASH_Clover::kill_ball(DisplayObject* ball) {
  if (ball && ball->parent() == this) removeChild(ball);
}

double POPUP_INFO_FLASH_Clover::getRandom(double min, double max) const { return min + Math_random() * (max - min); }

// The box shrinks and fades out (the kit's close), then the notice leaves the root.
void POPUP_INFO_FLASH_Clover::KILL() { close(); }

void POPUP_INFO_FLASH_Clover::on_closing() {
  if (words_) {
    kill_tweens_of(words_);
    words_->visible = false;
  }
}
