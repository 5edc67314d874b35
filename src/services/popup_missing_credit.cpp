/*
 * Ties the ad banner to the prompt: setup() shows it, and both buttons end in kill(), whose close
 * takes it down.
 */
#include "services/popup_missing_credit.h"

#include "core/game_root.h"

void POPUP_missing_credit::setup() {
  close_ = close_button("Btn_info_miss_credit_Close");
  on_tap(close_, [this] { kill(); });
  layout_backdrop(0.6);
  if (GAME_ROOT* r = root()) r->SHOW_AD_BANNER_NOW();
  layout_box();
  // Comes after layout_box(), so the button lands on the corner of the box as laid out.
  put_on_box_corner(close_);
  on_tap(need("UI_box/Btn_close_goto_iap"), [this] { Close_and_goto_IAP(); }, Feedback::Bounce);
}

void POPUP_missing_credit::Close_and_goto_IAP() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_IAP();
  kill();
}

// The banner shows exactly while the prompt is open.
void POPUP_missing_credit::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
}
