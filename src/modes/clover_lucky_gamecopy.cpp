/*
 * Looks up the card's parts once, then fills them from the game root's clover count and target.
 * The lookups must come before UPDATE_GAUGE_POSING, which works through the stored pointers and
 * skips a part that is null. A refresh reads both numbers again, so it can be repeated after
 * either has changed.
 */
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
  bar_ = need_part(*this, class_name(), "BAR_LVL_CLOVER");
  mask_ = need_part(*this, class_name(), "Gauge_clover_Mask");
  count_ = need_part<TextField>(*this, class_name(), "Clover_amount_txt");
  count_holder_ = need_part<Sprite>(*this, class_name(), "clover_txt_container");
  ready_go_ = need_part(*this, class_name(), "ready_go");
  more_chance_win_ = need_part(*this, class_name(), "more_chance_win");
  caption_1_ = need_part<TextField>(*this, class_name(), "sup_info_part_1_txt");
  caption_2_ = need_part<TextField>(*this, class_name(), "sup_info_part_2_txt");
  // The mask's bounds are taken in the card's coordinates and carried into the bar's own by the
  // inverse of its matrix.
  if (bar_ && mask_ && !bar_->maskRect) {
    mask_->visible = false;
    bar_->maskRect = bar_->local_matrix().inverted().apply(mask_->bounds_in(this));
  }
  if (count_) {
    count_->visible = false;
    Filter outline;
    outline.kind = Filter::Kind::Glow;
    outline.color = 0x000000;
    outline.blur = 2;
    outline.strength = 100;
    count_->filters = {outline};
  }
  for (DisplayObject* badge : {more_chance_win_, ready_go_})
    if (badge) badge->visible = false;
  set_caption("Collect Clovers to", "UNLOCK CLOVER GAME");
  UPDATE_GAUGE_POSING();
}

void clover_lucky_gamecopy::set_caption(const std::string& first, const std::string& second) {
  if (caption_1_) caption_1_->text(first);
  if (caption_2_) caption_2_->text(second);
}

void clover_lucky_gamecopy::UPDATE_GAUGE_POSING() {
  GAME_ROOT* r = game_root();
  if (!r) return;
  const int32_t amount = r->GLB_CLOVER_amount;
  if (count_) count_->text(std::to_string(amount) + "/" + std::to_string(r->GLB_CLOVER_to_reach));
  // The count field stays hidden, so new text is seen only once its picture is made again.
  if (count_holder_ && count_) bm2_lvl = show_text_picture(*count_holder_, *count_);
  const bool unlocked = amount >= r->GLB_CLOVER_to_reach;
  if (bar_ && mask_) {
    const double mask_w = mask_->width();
    // The bar slides right from the mask's left edge: with a mask 200 wide, 100 clovers move it
    // 100 * 200 / 250 = 80. Once unlocked it stops at the full width, so a surplus of clovers
    // cannot push it further.
    bar_->x = unlocked ? mask_->x + mask_w : mask_->x + amount * mask_w / clover_full_mark;
    // The clip follows the mask, not the moved bar.
    bar_->maskRect = bar_->local_matrix().inverted().apply(mask_->bounds_in(this));
  }
  if (ready_go_) ready_go_->visible = unlocked;
  if (more_chance_win_) more_chance_win_->visible = !unlocked;
  if (unlocked) {
    set_caption("Time Limited Game", "UNLOCKED");
  } else {
    set_caption("Collect Clovers to", "UNLOCK CLOVER GAME");
  }
}
