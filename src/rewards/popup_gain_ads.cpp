#include "rewards/popup_gain_ads.h"

#include <string>

#include "core/game_root.h"
#include "platform/text.h"

void POPUP_GAIN_ADS::setup() {
  // The notice itself is scaled by DEVICE_RATIO, so the box keeps scale 1 inside it.
  layout_backdrop();
  layout_box(1);
  on_release(need("UI_box/btn_ok_popupGain"), [this] { kill(); });
  if (auto* amount = need<TextField>("UI_box/coin_gain_txt")) amount->text(std::to_string(Coin_gain));
}

// Plays the coin sound and closes at once.
void POPUP_GAIN_ADS::kill() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->PlaySoundFX_reward_coin();
  close_at_once();
}
