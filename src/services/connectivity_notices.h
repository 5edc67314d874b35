#pragma once
// The offline icon and the no-network message.
#include <string>
#include <string_view>

#include "platform/display.h"
#include "ui/screen_traits.h"

// A picture at the top-right corner while the device is offline.
class popup_IC_notifier : public MovieClip {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_IC_btn_notifier";
  static constexpr auto OPEN = [](auto& root) {
    root.I_C = false;
    root.IC_Notifier_process();
  };
  popup_IC_notifier();
  std::string class_name() const override { return "popup_IC_notifier"; }
  void kill_popup_up_IC_notifier();
};

// "No network available..." over a full-stage dimming, closed by its OK button.
class popup_msg_IC_status : public MovieClip {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_msg_IC_infostatus";
  static constexpr auto OPEN = [](auto& root) {
    root.I_C = false;
    root.popup_IC_msg_launcher();
  };
  popup_msg_IC_status();
  std::string class_name() const override { return "popup_msg_IC_status"; }
  std::string txt_popup;
  void setup() override;
  void autokill_msgBasic();

private:
  int ok_listener_ = 0;
  DisplayObject* ok_ = nullptr;  // "btn_ok_popupBasic", looked up in the set-up; null once removed
};
