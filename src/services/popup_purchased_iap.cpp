#include "services/popup_purchased_iap.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

void POPUP_purchased_iap::setup() {
  setup_modal("Btn_Settings_Close", [this] { kill(); });
  if (auto* amount = dynamic_cast<TextField*>(part("UI_box/coin_amount_txt"))) amount->text(Text_to_display);

  // The icon grows in over the box once the box has risen.
  auto* box = dynamic_cast<Sprite*>(getChildByName("UI_box"));
  if (box && !Sprite_to_load.empty()) {
    std::shared_ptr<MovieClip> icon = services().symbols.create(Sprite_to_load);
    icon->name = "icon_product";
    icon->mouseEnabled = false;
    icon->scaleX = icon->scaleY = 0;
    box->addChild(icon);
    const double grown = 1.2 * device_ratio() / (box->scaleX != 0 ? box->scaleX : 1);
    tween(icon, 0.8, {.scaleX = grown, .scaleY = grown}, Ease::BounceOut, 0.3);
  }
  // The box rises from the stage bottom.
  if (box) {
    const double centre = box->y;
    box->y = stage_rect().bottom() + box->height() / 2;
    tween(child_ptr(box), 0.6, {.y = centre}, Ease::QuartOut);
  }
}

void POPUP_purchased_iap::kill() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->PlaySoundFX_reward_coin();
  close();
}
