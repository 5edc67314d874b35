#pragma once
// A short notice over the pay table's right-hand block with no backdrop and no button: its box
// grows in from scale 0.5 to DEVICE_RATIO in 0.8 s and it closes itself 2.3 s after opening.
#include <memory>
#include <string>

#include "platform/services.h"
#include "table/screen.h"

class FlashNotice : public Screen {
public:
  explicit FlashNotice(const std::string& class_name) : Screen(class_name, class_name) {}
  void setup() override {
    DisplayObject* box = getChildByName("UI_box");
    if (!box) {
      auto plate = std::make_shared<Sprite>();
      plate->name = "UI_box";
      plate->graphics().lineStyle(2, 0xF2C640);
      plate->graphics().beginFill(0x15151D, 0.9);
      plate->graphics().drawRoundRect(-110, -50, 220, 100, 24);
      plate->graphics().endFill();
      box = addChild(plate);
    }
    box->mouseEnabled = false;
    box->scaleX = box->scaleY = 0.5;
    const double ratio = device_ratio();
    tween(child_ptr(box), 0.8, {.scaleX = ratio, .scaleY = ratio}, Ease::ElasticOut);
    after(2.3, [this] { KILL(); });
  }
  void KILL() { close(); }
};
