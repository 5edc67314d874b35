#include "rewards/popup_gift_notice.h"

#include "core/game_root.h"

void POPUP_Gift_notice::setup() {
  close_ = close_button("Btn_info_gift_Close");
  on_tap(close_, [this] { kill_popup_gift_coin(); });
  layout_backdrop(0.6);
  if (GAME_ROOT* r = root()) r->SHOW_AD_BANNER_NOW();
  layout_box();
  put_on_box_corner(close_);
  on_tap(need("UI_box/Btn_close_goto_iap"), [this] { Close_and_goto_IAP(); }, Feedback::Bounce);
}

// The gift itself is claimed in the shop.
void POPUP_Gift_notice::Close_and_goto_IAP() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_IAP();
  kill_popup_gift_coin();
}

void POPUP_Gift_notice::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
}

// The scheduler's gift reminder is down once the notice has left.
void POPUP_Gift_notice::on_closed() {
  if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
}
