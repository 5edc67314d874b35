#include "modes/clover_lucky_gamecopy.h"

#include "core/game_root.h"
#include "platform/text.h"
#include "ui/parts.h"
#include "ui/text_picture.h"

namespace {
constexpr double clover_full_mark = 250;  // the gauge's scale
}

// The set-up hides the count field and both badges, writes the locked captions and gives the
// count its thin dark outline; then the card is filled.
void clover_lucky_gamecopy::setup() {
  DisplayObject* bar = need_part(*this, class_name(), "BAR_LVL_CLOVER");
  DisplayObject* mask = need_part(*this, class_name(), "Gauge_clover_Mask");
  if (bar && mask && !bar->maskRect) {
    mask->visible = false;
    bar->maskRect = bar->local_matrix().inverted().apply(mask->bounds_in(this));
  }
  if (auto* count = need_part<TextField>(*this, class_name(), "Clover_amount_txt")) {
    count->visible = false;
    Filter outline;
    outline.kind = Filter::Kind::Glow;
    outline.color = 0x000000;
    outline.blur = 2;
    outline.strength = 100;
    count->filters = {outline};
  }
  for (const char* badge : {"more_chance_win", "ready_go"})
    if (DisplayObject* b = getChildByName(badge)) b->visible = false;
  set_caption("Collect Clovers to", "UNLOCK CLOVER GAME");
  UPDATE_GAUGE_POSING();
}

void clover_lucky_gamecopy::set_caption(const std::string& first, const std::string& second) {
  if (auto* t = need_part<TextField>(*this, class_name(), "sup_info_part_1_txt")) t->text(first);
  if (auto* t = need_part<TextField>(*this, class_name(), "sup_info_part_2_txt")) t->text(second);
}

void clover_lucky_gamecopy::UPDATE_GAUGE_POSING() {
  GAME_ROOT* r = game_root();
  if (!r) return;
  const int32_t amount = r->GLB_CLOVER_amount;
  auto* count = need_part<TextField>(*this, class_name(), "Clover_amount_txt");
  if (count) count->text(std::to_string(amount) + "/" + std::to_string(r->GLB_CLOVER_to_reach));
  if (auto* holder = need_part<Sprite>(*this, class_name(), "clover_txt_container"); holder && count)
    bm2_lvl = show_text_picture(*holder, *count);
  DisplayObject* bar = need_part(*this, class_name(), "BAR_LVL_CLOVER");
  DisplayObject* mask = need_part(*this, class_name(), "Gauge_clover_Mask");
  const bool unlocked = amount >= r->GLB_CLOVER_to_reach;
  if (bar && mask) {
    const double mask_w = mask->width();
    bar->x = unlocked ? mask->x + mask_w : mask->x + amount * mask_w / clover_full_mark;
    // The clip follows the mask, not the moved bar.
    bar->maskRect = bar->local_matrix().inverted().apply(mask->bounds_in(this));
  }
  if (DisplayObject* b = need_part(*this, class_name(), "ready_go")) b->visible = unlocked;
  if (DisplayObject* b = need_part(*this, class_name(), "more_chance_win")) b->visible = !unlocked;
  if (unlocked) {
    set_caption("Time Limited Game", "UNLOCKED");
  } else {
    set_caption("Collect Clovers to", "UNLOCK CLOVER GAME");
  }
}
