/*
 * Both buttons end in dismiss(), whose standard close runs on_closing(), so the banner raised in
 * setup() comes down by either route.
 */
#include "ui/shop_notice.h"

#include "core/game_root.h"

void ShopNotice::setup() {
  close_ = close_button(close_name_);
  on_tap(close_, [this] { dismiss(); });
  layout_backdrop(0.6);
  if (GAME_ROOT* r = root()) r->SHOW_AD_BANNER_NOW();
  layout_box();
  // layout_box() has just scaled and centred the box, so its corner may have moved.
  put_on_box_corner(close_);
  on_tap(
      need("UI_box/Btn_close_goto_iap"), [this] { Close_and_goto_IAP(); }, Feedback::Bounce);
}

void ShopNotice::Close_and_goto_IAP() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_IAP();
  dismiss();
}

// The banner shows exactly while the notice is open.
void ShopNotice::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
}
