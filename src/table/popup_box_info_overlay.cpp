/*
 * Blinks a hint box at the height of the card row. setup fills in the text and fades the box in,
 * then blink restarts itself from the end of its own tween until the screen is closing.
 */
#include "table/popup_box_info_overlay.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

POPUP_Box_info_overlay::POPUP_Box_info_overlay() : Screen("POPUP_Box_info_overlay", "POPUP_Box_info_overlay") {
  mouseEnabled = false;
  mouseChildren = false;
}

// Without a root or a Board_Container it falls back to the middle of the stage.
double POPUP_Box_info_overlay::card_row_y() const {
  GAME_ROOT* r = root();
  if (r && r->Board_Container) return r->Board_Container->y;
  Rect st = stage_rect();
  return st.y + st.height / 2;
}

void POPUP_Box_info_overlay::setup() {
  if (auto* text = need<TextField>("UI_box/info_box_txt"); text && !box_info_txt.empty()) text->text(box_info_txt);
  DisplayObject* box = layout_box();
  box->y = card_row_y();
  box->alpha = 0;
  tween(child_ptr(box), 0.3, {.alpha = 1}, Ease::QuartIn, 0.5, owner(), [this] { blink(); });
}

// Fades out over 1.5 s at the card row's current height, again and again.
void POPUP_Box_info_overlay::blink() {
  DisplayObject* box = need("UI_box");
  // The loop ends here, as no new tween is started.
  if (!box || closing()) return;
  box->y = card_row_y();
  box->alpha = 1;
  tween(child_ptr(box), 1.5, {.alpha = 0}, Ease::QuartIn, 0, owner(), [this] { blink(); });
}
