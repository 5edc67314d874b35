#include "core/popup_hack_card.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/open_screen.h"

namespace {
constexpr double corner_gap = 6;  // design pixels between the panel and the stage's corner
}  // namespace

POPUP_Hack_card::POPUP_Hack_card() : Screen("POPUP_Hack_card", "POPUP_Hack_card") {}

void POPUP_Hack_card::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  layout_backdrop(0.6);
  r->SHOW_AD_BANNER_NOW();
  // The box in the top-right corner of the stage, its close button (which stands out over the
  // box's corner) inside the stage too.
  if (DisplayObject* box = need("UI_box")) {
    const double dr = device_ratio();
    box->scaleX = box->scaleY = dr;
    box->x = box->y = 0;
    const Rect whole = box->bounds_in(this);  // the box and its close button, about its origin
    box->x = services().stage->stageWidth() - corner_gap * dr - whole.right();
    box->y = corner_gap * dr - whole.y;
  }
  r->GLB_CASH_AMOUNT += 10000;  // the money displays are left as they are
  on_tap(need("UI_box/btn_close"), [this] {
    if (GAME_ROOT* game = root()) game->HIDE_AD_BANNER_NOW();
    close();
  });
}

void GAME_ROOT::CONSTRUCT_POPUP_HACK_CARD() { open_screen<POPUP_Hack_card>(*this, WhenOpen::Reorder); }
