#pragma once
// The no-more-ads notice "popup_NO_MORE_ADS_INFO", raised over the ad break after one
// interstitial in three: its words are art; it shows the ad banner while open, and its close
// and OK buttons close it.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_NO_MORE_ADS_INFO : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_NO_MORE_ADS_INFO";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO(); };
  POPUP_NO_MORE_ADS_INFO();
  void setup() override;
  void call_kill_popup_nomore_ads() { kill_popup_warning_notif_drawing(); }
  void ok_Close() { kill_popup_warning_notif_drawing(); }
  void kill_popup_warning_notif_drawing();

protected:
  void on_closed() override { close_ = nullptr; }  // the close removed it

private:
  DisplayObject* close_ = nullptr;  // "Btn_info_Close", looked up with the art: a close may come first
};
