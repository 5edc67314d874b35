/*
 * Springs a picture up from a tenth of its size, then slides the whole banner upwards and ends in
 * close_at_once, so the slide takes the place of the shared closing animation.
 */
#include "table/win_banner.h"

#include <memory>

#include "platform/services.h"

WinBanner::WinBanner(const std::string& class_name) : Screen(class_name, class_name) {
  mouseEnabled = false;
  mouseChildren = false;
  picture_ = optional_part("Hand_pic");
  if (!picture_) {  // built here when the art has none
    std::shared_ptr<MovieClip> picture = services().symbols.create(class_name + "_pic");
    picture->name = "Hand_pic";
    picture_ = addChild(picture);
  }
}

void WinBanner::setup() {
  if (picture_) picture_->scaleX = picture_->scaleY = device_ratio();
  after(1, "kill_popup_loader_circle", [this] { kill_popup_loader_circle(); });
  Appear();
}

void WinBanner::Appear() {
  // on_closed clears picture_, so a call after the close does nothing.
  if (!picture_) return;
  const double ratio = device_ratio();
  picture_->scaleX = picture_->scaleY = 0.1;
  tween(child_ptr(picture_), 0.6, {.scaleX = ratio, .scaleY = ratio}, Ease::ElasticOut);
}

void WinBanner::kill_popup_loader_circle() {
  // A stage 800 high gives y = -400.
  const double top = -services().stage->stageHeight() / 2.0;
  tween(self(), 0.4, {.y = top}, Ease::QuintOut, 0, owner(), [this] { removeallchild(); });
}
