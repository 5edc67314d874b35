// The clover gauge: its amount is shown as the outlined picture of `Clover_amount_txt` drawn into
// a bitmap in `clover_txt_container`, the text field itself staying hidden.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/text.h"
#include "table/gauges.h"
#include "ui/parts.h"
#include "ui/text_picture.h"

RIZUZOR_gauge_clover::RIZUZOR_gauge_clover()
    : RizuzorGauge("RIZUZOR_gauge_clover", "BAR_LVL_CLOVER", "Gauge_clover_Mask") {
  amount_ = need_part<TextField>(*this, class_name(), "Clover_amount_txt");
  holder_ = need_part<Sprite>(*this, class_name(), "clover_txt_container");
}

void RIZUZOR_gauge_clover::prepare() {
  show_full_info(false);
  if (TextField* text = amount_) {
    text->visible = false;
    Filter outline;
    outline.kind = Filter::Kind::Glow;
    outline.color = 0x2C4207;
    outline.blur = 2;
    outline.strength = 100;
    text->filters = {outline};
  }
}

// The outlined amount, drawn into a bitmap, replaces the previous picture in the holder.
void RIZUZOR_gauge_clover::AddGlow_LVL_clover() {
  if (holder_ && amount_) show_text_picture(*holder_, *amount_);
}

// Proportional first, then full at or above the target (an amount above it, after a clover
// reward, shows full); "full" follows the amount at every update.
void RIZUZOR_gauge_clover::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  if (amount_) amount_->text(std::to_string(r->GLB_CLOVER_amount));
  AddGlow_LVL_clover();
  place_proportional(r->GLB_CLOVER_amount, r->GLB_CLOVER_to_reach);
  const bool full = r->GLB_CLOVER_amount >= r->GLB_CLOVER_to_reach;
  if (full) place_full();
  show_full_info(full);
}
