#pragma once
// The win banners: a picture of the hand's name (or of the double-up level) that pops up in the
// middle of the stage, flies up out of view 1 s later and removes itself.
#include <string>

#include "ui/screen.h"

class WinBanner : public Screen {
public:
  // `class_name` is also the catalogue symbol holding the picture `Hand_pic`.
  explicit WinBanner(const std::string& class_name);
  void setup() override;
  void Appear();
  void kill_popup_loader_circle();
  void removeallchild() { close_at_once(); }

protected:
  void on_closed() override { picture_ = nullptr; }  // the close removed it

private:
  DisplayObject* picture_ = nullptr;  // "Hand_pic", the art's or built with the banner
};
