/*
 * Shows the ad banner for as long as the notice is open; both buttons end in one shared close that
 * hides the banner again.
 */
#include "services/popup_no_more_ads_info.h"

#include "core/game_root.h"
#include "ui/parts.h"

POPUP_NO_MORE_ADS_INFO::POPUP_NO_MORE_ADS_INFO() : Screen("POPUP_NO_MORE_ADS_INFO", "POPUP_NO_MORE_ADS_INFO") {
  close_ = need("Btn_info_Close");
}

void POPUP_NO_MORE_ADS_INFO::setup() {
  layout_backdrop();
  if (GAME_ROOT* r = root()) r->SHOW_AD_BANNER_NOW();
  layout_box();
  if (close_) {
    close_->scaleX = close_->scaleY = device_ratio();
    put_on_box_corner(close_);
  }
  on_tap(close_, [this] { call_kill_popup_nomore_ads(); });
  on_tap(need("UI_box/Btn_close_ok"), [this] { ok_Close(); });
}

void POPUP_NO_MORE_ADS_INFO::kill_popup_warning_notif_drawing() {
  // A second tap during the close returns here, so the banner is hidden once.
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
  close();
}
