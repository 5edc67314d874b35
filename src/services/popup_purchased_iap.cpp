/*
 * Announces a grant with its amount text and product icon, both read from public fields that must
 * be filled before the set-up runs. The box rises first and the icon pops in beside it; the close
 * plays the coin sound and shrinks the icon away.
 */
#include "services/popup_purchased_iap.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

namespace {
constexpr double rise_seconds = 0.6;
constexpr double icon_delay = 0.3;
constexpr double icon_grow_seconds = 0.8;
constexpr double icon_scale = 1.2;
constexpr double close_seconds = 0.2;
}  // namespace

void POPUP_purchased_iap::setup() {
  setup_modal("Btn_Settings_Close", [this] { call_kill_popup_settings(); });
  if (auto* amount = need<TextField>("UI_box/coin_amount_txt")) amount->text(Text_to_display);

  // The box rises from the stage bottom to the centre.
  DisplayObject* box = need("UI_box");
  if (!box) return;
  const double centre_x = box->x, centre_y = box->y;
  box->y = stage_rect().bottom();
  tween(child_ptr(box), rise_seconds, {.y = centre_y}, Ease::QuadOut);

  // The icon grows in, its own width left of the box's centre.
  if (Sprite_to_load.empty()) return;
  std::shared_ptr<MovieClip> icon = services().symbols.create(Sprite_to_load);
  icon->name = "Sprite";
  icon->mouseEnabled = icon->mouseChildren = false;
  const double grown = icon_scale * device_ratio();
  // The width must be read before the scale drops to 0 below. An icon 50 wide at device ratio 1
  // grows to 1.2, so it stands 60 left of the centre.
  icon->x = centre_x - icon->width() * grown;
  icon->y = centre_y;
  icon->scaleX = icon->scaleY = 0;
  addChild(icon);
  tween(icon, icon_grow_seconds, {.scaleX = grown, .scaleY = grown}, Ease::BounceOut, icon_delay);
}

void POPUP_purchased_iap::kill_popup_settings() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->PlaySoundFX_reward_coin();
  if (DisplayObject* icon = need("Sprite"))
    tween(child_ptr(icon), close_seconds, {.scaleX = 0, .scaleY = 0, .alpha = 0}, Ease::QuadOut);
  close();
}
