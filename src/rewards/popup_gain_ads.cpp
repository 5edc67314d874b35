#include "rewards/popup_gain_ads.h"

#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/text.h"

void POPUP_GAIN_ADS::setup() {
  // The notice itself is scaled by DEVICE_RATIO, so the box keeps scale 1 inside it.
  layout_backdrop();
  layout_box(1);
  DisplayObject* ok = part("UI_box/btn_ok_popupGain");
  if (!ok) ok = close_button("btn_ok_popupGain");
  on_release(ok, [this] { kill(); });
  auto* amount = dynamic_cast<TextField*>(part("UI_box/coin_gain_txt"));
  auto* box = dynamic_cast<Sprite*>(getChildByName("UI_box"));
  if (!amount && box) {
    auto made = std::make_shared<TextField>();
    made->name = "coin_gain_txt";
    made->fieldWidth = 320;
    made->fieldHeight = 56;
    made->x = -160;
    made->y = -28;
    made->format = {40, 0xFEF17A, true, TextFormat::Align::Center, 0, 0};
    made->mouseEnabled = false;
    box->addChild(made);
    amount = made.get();
  }
  if (amount) amount->text(std::to_string(Coin_gain));
}

// Plays the coin sound and closes at once.
void POPUP_GAIN_ADS::kill() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->PlaySoundFX_reward_coin();
  close_at_once();
}
