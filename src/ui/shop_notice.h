#pragma once
// A notice whose one way on is the shop: dimmed backdrop, the ad banner while it is open, a
// corner close and a go-to-shop button ("UI_box/Btn_close_goto_iap") that opens the shop and
// closes the notice.
#include <string>

#include "ui/screen.h"

class ShopNotice : public Screen {
public:
  ShopNotice(const std::string& class_name, std::string close_name)
      : Screen(class_name, class_name), close_name_(std::move(close_name)) {}
  void setup() override;
  void Close_and_goto_IAP();

protected:
  void on_closing() override;

private:
  std::string close_name_;
  DisplayObject* close_ = nullptr;
};
