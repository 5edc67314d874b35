#include "table/coin_band.h"

#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/open_screen.h"

namespace {
constexpr char disappear_tag[] = "Band_disappear";
constexpr double slide_in_seconds = 0.6;
constexpr double stay_seconds = 1.2;  // from the start of the slide in
constexpr double slide_out_seconds = 0.3;
}  // namespace

// Centred at the top, half above the edge, then slid in.
void BLOCK_notif_tracing_coin_win::setup() {
  mouseEnabled = false;
  mouseChildren = false;
  amount_win_txt = "----";
  load_info_txt();
  x = services().stage->stageWidth() / 2.0 - width() / 2;
  y = -height() * device_ratio() / 2;
  Tracing_trigger();
}

// The hundredths themselves: a win of 10 credits at denomination 25 reads "+ 250".
void BLOCK_notif_tracing_coin_win::load_info_txt() {
  amount_win_txt = std::to_string(Amount_win);
  if (auto* coins = need<TextField>("coins_txt")) coins->text("+ " + amount_win_txt);
}

// A trigger while the band shows (or slides away) slides it back and restarts the wait.
void BLOCK_notif_tracing_coin_win::Tracing_trigger() {
  if (closing()) return;
  Tracing_ON = true;
  tween(self(), slide_in_seconds, {.y = 0}, Ease::QuintOut);
  cancel_after(disappear_tag);
  after(stay_seconds, disappear_tag, [this] { Band_disappear(); });
}

void BLOCK_notif_tracing_coin_win::Band_disappear() {
  Tracing_ON = false;
  tween(self(), slide_out_seconds, {.y = -height()}, Ease::QuintOut);
  after(slide_out_seconds, disappear_tag, [this] { kill(); });
}

// A band already shown takes the new amount and starts again, after the layer order is restored.
void GAME_ROOT::CONSTRUCT_BLOCK_notif_coin_win(int64_t amount) {
  if (auto* band = find_screen<BLOCK_notif_tracing_coin_win>(*this)) {
    Make_sure_UI_layers_well_ordered();
    band->Amount_win = amount;
    band->load_info_txt();
    band->Tracing_trigger();
    return;
  }
  open_screen<BLOCK_notif_tracing_coin_win>(*this, WhenOpen::Reorder, [this, amount](auto& band) {
    band.scaleX = band.scaleY = DEVICE_RATIO;
    band.Amount_win = amount;
  });
}
