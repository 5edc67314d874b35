/*
 * Wires the fifteen avatar taps and the OK button to a box that slides up from the stage's bottom
 * edge; a pick goes to the root at once, so closing has nothing left to save.
 */
#include "lobby/popup_avatar_selector.h"

#include <string>

#include "core/game_root.h"
#include "platform/services.h"

POPUP_Avatar_selector::POPUP_Avatar_selector() : Screen("POPUP_Avatar_selector", "POPUP_Avatar_selector") {}

void POPUP_Avatar_selector::setup() {
  if (!root() || closing()) return;
  layout_backdrop(0.6);
  DisplayObject* box = layout_box();
  for (int n = 1; n <= AVATAR_COUNT; ++n)
    on_tap(
        need("UI_box/avatar" + std::to_string(n)), [this, n] { call_avatar_select(n); }, Feedback::Bounce);
  on_tap(
      need("UI_box/btn_ok"), [this] { call_kill_popup_avatar_selector(); }, Feedback::Bounce);
  if (box) {
    // The laid-out height is kept as the tween's target before the box moves to the bottom edge.
    const double centre_y = box->y;
    box->y = services().stage->stageHeight();
    tween(child_ptr(box), 0.6, {.y = centre_y}, Ease::QuartOut);
  }
}

void POPUP_Avatar_selector::call_avatar_select(int n) {
  GAME_ROOT* r = root();
  // Numbers start at 1: n = 3 stores "avatar_icon_3", while 0 or 16 changes nothing.
  if (!r || n < 1 || n > AVATAR_COUNT) return;
  r->GLB_AVATAR_ICON = "avatar_icon_" + std::to_string(n);
  r->UPDATE_GLOBAL_AVATAR_PICS(r->GLB_AVATAR_ICON);
}

void POPUP_Avatar_selector::call_kill_popup_avatar_selector() { kill(); }

void POPUP_Avatar_selector::kill() { close(); }
