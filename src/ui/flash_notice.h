#pragma once
// A short notice over the pay table's right-hand block with no backdrop and no button: its box
// grows in from scale 0.5 to DEVICE_RATIO in 0.8 s and it closes itself 2.3 s after opening.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/open_screen.h"
#include "ui/screen.h"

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

// The two flash notices stand at the centre of the pay table's right-hand block.
template <class T>
void open_flash_notice(GAME_ROOT& root, const std::string& name) {
  open_screen<T>(root, name, WhenOpen::Nothing, [&root](T& notice) {
    const double table_x = root.container_table_info_gain ? root.container_table_info_gain->x : 0;
    notice.x = table_x + root.GLB_Block_jackpot_center_X * root.DEVICE_RATIO;
    notice.y = root.GLB_Table_H_max / 2.0 * root.DEVICE_RATIO;
  });
}
