// The clover gauge: its amount is shown as an outlined copy of `Clover_amount_txt` drawn into
// `clover_txt_container`, the text field itself staying hidden.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/text.h"
#include "table/gauges.h"

namespace {
constexpr double copy_margin = 10;  // room for the outline around the drawn text
}

RIZUZOR_gauge_clover::RIZUZOR_gauge_clover()
    : RizuzorGauge("RIZUZOR_gauge_clover", "BAR_LVL_CLOVER", "Gauge_clover_Mask") {}

void RIZUZOR_gauge_clover::prepare() {
  show_full_info(false);
  if (auto* text = child_as<TextField>("Clover_amount_txt")) {
    text->visible = false;
    Filter outline;
    outline.kind = Filter::Kind::Glow;
    outline.color = 0x2C4207;
    outline.blur = 2;
    outline.strength = 100;
    text->filters = {outline};
  }
}

// The drawing replaces the previous one: a copy of the text, with its outline, in a holder of
// (text width + 20) x (text height + 20).
void RIZUZOR_gauge_clover::AddGlow_LVL_clover() {
  auto* holder = child_as<Sprite>("clover_txt_container");
  auto* text = child_as<TextField>("Clover_amount_txt");
  if (!holder || !text) return;
  if (holder->numChildren() > 0) holder->removeChildAt(0);
  auto drawing = std::make_shared<Sprite>();
  drawing->name = "clover_txt_drawing";
  drawing->mouseEnabled = false;
  drawing->mouseChildren = false;
  Graphics& room = drawing->graphics();
  room.beginFill(0x000000, 0);
  room.drawRect(0, 0, text->textWidth() + 2 * copy_margin, text->textHeight() + 2 * copy_margin);
  room.endFill();
  auto copy = std::make_shared<TextField>();
  copy->format = text->format;
  copy->fieldWidth = text->fieldWidth;
  copy->fieldHeight = text->fieldHeight;
  copy->filters = text->filters;
  copy->x = copy->y = copy_margin;
  copy->text(text->text());
  drawing->addChild(copy);
  holder->addChildAt(drawing, 0);
}

// Proportional first, then full at or above the target (an amount above it, after a clover
// reward, shows full); "full" follows the amount at every update.
void RIZUZOR_gauge_clover::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  write("Clover_amount_txt", std::to_string(r->GLB_CLOVER_amount));
  AddGlow_LVL_clover();
  place_proportional(r->GLB_CLOVER_amount, r->GLB_CLOVER_to_reach);
  const bool full = r->GLB_CLOVER_amount >= r->GLB_CLOVER_to_reach;
  if (full) place_full();
  show_full_info(full);
}
