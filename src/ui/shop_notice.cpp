/*
 * Builds the notice in setup() and ends it through dismiss() from either button; the banner shown
 * in setup() is hidden again in on_closing(), and each host call is skipped when host() gives
 * null.
 */
#include "ui/shop_notice.h"

#include "ui/screen_host.h"

void ShopNotice::setup() {
  close_ = close_button(close_name_);
  on_tap(close_, [this] { dismiss(); });
  layout_backdrop(0.6);
  if (ScreenHost* h = host()) h->show_ad_banner();
  layout_box();
  put_on_box_corner(close_);
  on_tap(
      need("UI_box/Btn_close_goto_iap"), [this] { Close_and_goto_IAP(); }, Feedback::Bounce);
}

void ShopNotice::Close_and_goto_IAP() {
  if (ScreenHost* h = host()) h->open_shop();
  dismiss();
}

// The banner shows exactly while the notice is open.
void ShopNotice::on_closing() {
  if (ScreenHost* h = host()) h->hide_ad_banner();
  if (close_) close_->visible = false;
}
