#include "services/popup_no_more_ads_info.h"

#include "core/game_root.h"
#include "ui/parts.h"

void POPUP_NO_MORE_ADS_INFO::setup() {
  layout_backdrop();
  if (GAME_ROOT* r = root()) r->SHOW_AD_BANNER_NOW();
  layout_box();
  DisplayObject* close = need("Btn_info_Close");
  if (close) {
    close->scaleX = close->scaleY = device_ratio();
    put_on_box_corner(close);
  }
  on_tap(close, [this] { call_kill_popup_nomore_ads(); });
  on_tap(need("UI_box/Btn_close_ok"), [this] { ok_Close(); });
}

void POPUP_NO_MORE_ADS_INFO::kill_popup_warning_notif_drawing() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (DisplayObject* close = need("Btn_info_Close")) close->visible = false;
  close();
}
