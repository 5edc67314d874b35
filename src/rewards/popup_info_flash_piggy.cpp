#include "rewards/popup_info_flash_piggy.h"

#include "platform/services.h"

namespace {
constexpr double piggy_delay = 0.3;
constexpr double piggy_grow_seconds = 0.5;
constexpr double words_at = 0.8;  // the words are made visible
constexpr double piggy_gone_at = 1.3;
constexpr double words_grow_seconds = 1;
constexpr double close_at = 2.3;  // the kit's 0.2-s close ends it at 2.5 s
}  // namespace

void POPUP_info_flash_piggy::setup() {
  grow_box_in();
  piggy_ = need("piggybank_txt_img");
  full_ = need("piggybank_full_txt_img");
  if (full_) {
    full_->scaleX = full_->scaleY = 0;
    full_->visible = false;
  }
  if (piggy_) {
    const double dr = device_ratio();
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

void POPUP_info_flash_piggy::on_closing() {
  for (DisplayObject* picture : {piggy_, full_})
    if (picture) kill_tweens_of(picture);
  if (full_) full_->visible = false;
}
