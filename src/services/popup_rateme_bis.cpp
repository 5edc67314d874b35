#include "services/popup_rateme_bis.h"

#include <string>

#include "core/game_root.h"
#include "platform/browser.h"
#include "platform/services.h"

void POPUP_Rateme_bis::setup() {
  GAME_ROOT* r = root();
  backdrop_ = layout_backdrop(0.6);
  box_ = layout_box();
  vote_ = need("UI_box/btn_vote");
  amount_ = need<TextField>("UI_box/tf_amount_txt");
  if (amount_ && r) amount_->text(std::to_string(r->GAIN_Rate_me));

  // The close button sits on the corner of the box's final place; the box then rises to it.
  close_ = close_button("Btn_rateme_Close");
  if (close_ && close_->parent() == this) {
    close_->scaleX = close_->scaleY = device_ratio();
    put_on_box_corner(close_);
  }
  on_tap(close_, [this] { kill_popup_rateme(); });
  if (box_) {
    const double centre = box_->y;
    box_->y = stage_rect().bottom();
    tween(child_ptr(box_), 0.8, {.y = centre}, Ease::BackOut);
  }
  on_tap(vote_, [this] { call_rate_box_native(); });
  pulsing_ = true;
  pulse();
}

// 1 -> 0.9 in 0.3 s, back to 1 in 0.5 s, for as long as the prompt waits.
void POPUP_Rateme_bis::pulse() {
  if (!vote_ || !pulsing_ || closing()) return;
  tween(vote_->self(), 0.3, {.scaleX = 0.9, .scaleY = 0.9}, Ease::Linear, 0, owner(), [this] {
    if (!pulsing_) return;
    tween(vote_->self(), 0.5, {.scaleX = 1, .scaleY = 1}, Ease::Linear, 0, owner(), [this] { pulse(); });
  });
}

// Android and the desktop leave for the store page and are paid on return; the others ask the
// native dialog, which pays nothing.
void POPUP_Rateme_bis::call_rate_box_native() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  pulsing_ = false;
  if (vote_) {
    kill_tweens_of(vote_);
    vote_->scaleX = vote_->scaleY = 0.8;
    tween(vote_->self(), 0.2, {.scaleX = 1, .scaleY = 1});
  }
  if (r->isAND() || r->isWin()) {
    r->GLB_Rate_BTN_pressed = true;
    const std::string url = services().settings.get("store_page_url");
    if (services().browser && Browser::allowed(url)) services().browser->open(url);
  } else {
    r->Rateme_Now_dialog();
  }
  kill_popup_rateme();
}

void POPUP_Rateme_bis::kill_popup_rateme() {
  if (!begin_close()) return;
  pulsing_ = false;
  if (vote_) kill_tweens_of(vote_);
  if (close_) close_->visible = false;
  if (box_) kill_tweens_of(box_);
  animate_close(backdrop_, box_, 0.19);
}

// Its removal lets the starter-offer reminder run again.
void POPUP_Rateme_bis::on_closed() {
  if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
}
