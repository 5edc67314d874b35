#include "modes/popup_info_flash_clover.h"

#include "platform/services.h"

namespace {
constexpr double words_delay = 0.3;
constexpr double words_grow_seconds = 1;
}  // namespace

void POPUP_INFO_FLASH_Clover::setup() {
  grow_box_in();
  words_ = need("clover_full_txt_img");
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

void POPUP_INFO_FLASH_Clover::on_closing() {
  if (words_) {
    kill_tweens_of(words_);
    words_->visible = false;
  }
}
