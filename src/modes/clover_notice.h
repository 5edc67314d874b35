#pragma once
// What the three modal clover notices share: the backdrop over everything below, the box
// with its OK button `Btn_close_ok`, and a close button `Btn_info_Close` on the box's corner.
// Either button closes the notice; the notices write no game state.
#include <string>

#include "ui/screen.h"

class CloverNotice : public Screen {
public:
  void dismiss() override { kill_popup_settings(); }
  void setup() override {
    setup_modal("Btn_info_Close", [this] { call_kill_popup_settings(); });
    on_tap(need("UI_box/Btn_close_ok"), [this] { Close_and_goto_IAP(); });
  }
  void kill_popup_settings() { close(); }
  void call_kill_popup_settings() { kill_popup_settings(); }
  void Close_and_goto_IAP() { kill_popup_settings(); }  // it only closes

protected:
  explicit CloverNotice(const std::string& class_name) : Screen(class_name, class_name) {}
  void on_closing() override {
    if (DisplayObject* button = close_button_shown()) button->visible = false;
  }

private:
  DisplayObject* close_button_shown() const {
    if (DisplayObject* own = optional_part("Btn_info_Close")) return own;  // else the box's
    return optional_part("UI_box/Btn_info_Close");
  }
};
