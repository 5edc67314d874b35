#include "table/coin_band.h"

#include <string>

#include "platform/services.h"
#include "platform/text.h"

namespace {
constexpr char disappear_tag[] = "Band_disappear";
}

void BLOCK_notif_tracing_coin_win::setup() {
  mouseEnabled = false;
  mouseChildren = false;
  if (auto* amount = dynamic_cast<TextField*>(getChildByName("amount_win_txt"))) amount->text("----");
  load_info_txt();
  x = services().stage->stageWidth() / 2.0 - width() / 2;
  y = -height() * device_ratio() / 2;
  Tracing_trigger();
}

void BLOCK_notif_tracing_coin_win::load_info_txt() {
  const std::string amount = std::to_string(Amount_win);
  if (auto* field = dynamic_cast<TextField*>(getChildByName("amount_win_txt"))) field->text(amount);
  if (auto* coins = dynamic_cast<TextField*>(getChildByName("coins_txt"))) coins->text("+ " + amount);
}

// Slides in over 0.6 s; the slide-out comes 1.2 s after the latest trigger.
void BLOCK_notif_tracing_coin_win::Tracing_trigger() {
  if (closing()) return;
  Tracing_ON = true;
  tween(self(), 0.6, {.y = 0}, Ease::QuintOut);
  cancel_after(disappear_tag);
  after(
      1.2, [this] { Band_disappear(); }, disappear_tag);
}

void BLOCK_notif_tracing_coin_win::Band_disappear() {
  Tracing_ON = false;
  tween(self(), 0.3, {.y = -height()}, Ease::QuintOut);
  after(
      0.3, [this] { kill(); }, disappear_tag);
}
