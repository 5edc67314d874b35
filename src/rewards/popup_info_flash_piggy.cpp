#include "rewards/popup_info_flash_piggy.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/services.h"

namespace {
constexpr double box_from_scale = 0.5;
constexpr double box_grow_seconds = 0.8;
constexpr double piggy_delay = 0.3;
constexpr double piggy_grow_seconds = 0.5;
constexpr double words_at = 0.8;  // the words are made visible
constexpr double piggy_gone_at = 1.3;
constexpr double words_grow_seconds = 1;
constexpr double close_at = 2.3;  // the kit's 0.2-s close ends it at 2.5 s
constexpr double spark_delay_max = 0.5;
constexpr double spark_life = 0.3;
}  // namespace

void POPUP_info_flash_piggy::setup() {
  box_ = need("UI_box");
  piggy_ = need("piggybank_txt_img");
  full_ = need("piggybank_full_txt_img");
  mouseEnabled = false;
  mouseChildren = false;
  const double dr = device_ratio();
  if (box_) {
    box_->scaleX = box_->scaleY = box_from_scale;
    tween(box_->self(), box_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::ElasticOut);
  }
  if (full_) {
    full_->scaleX = full_->scaleY = 0;
    full_->visible = false;
  }
  if (piggy_) {
    piggy_->scaleX = piggy_->scaleY = 0;
    tween(piggy_->self(), piggy_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::QuartOut, piggy_delay);
  }
  create_glowballs();
  after(words_at, [this] { Full_text_appear(); });
  after(close_at, [this] { KILL(); });
}

// The words are shown; half a second later the piggy bank goes at once and the words grow in.
void POPUP_info_flash_piggy::Full_text_appear() {
  if (!full_) return;
  full_->visible = true;
  after(piggy_gone_at - words_at, [this] {
    if (piggy_) {
      kill_tweens_of(piggy_);
      piggy_->alpha = 0;
    }
    const double dr = device_ratio();
    if (full_) tween(full_->self(), words_grow_seconds, {.scaleX = dr, .scaleY = dr}, Ease::QuartOut);
  });
}

// Sparks at random offsets within the spread and random sizes, each gone 0.3 s after its own
// random delay.
void POPUP_info_flash_piggy::create_glowballs() {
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

void POPUP_info_flash_piggy::kill_ball(DisplayObject* ball) {
  if (ball && ball->parent() == this) removeChild(ball);
}

double POPUP_info_flash_piggy::getRandom(double min, double max) const { return min + Math_random() * (max - min); }

// The box shrinks and fades out (the kit's close), then the notice leaves the root.
void POPUP_info_flash_piggy::KILL() { close(); }

void POPUP_info_flash_piggy::on_closing() {
  for (DisplayObject* picture : {piggy_, full_})
    if (picture) kill_tweens_of(picture);
  if (full_) full_->visible = false;
}
