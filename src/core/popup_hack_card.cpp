#include "core/popup_hack_card.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/open_screen.h"

POPUP_Hack_card::POPUP_Hack_card() : Screen("POPUP_Hack_card", "POPUP_Hack_card") {}

void POPUP_Hack_card::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  layout_backdrop(0.6);
  r->SHOW_AD_BANNER_NOW();
  // The box in the top-right corner of the stage.
  if (DisplayObject* box = need("UI_box")) {
    box->scaleX = box->scaleY = device_ratio();
    box->x = services().stage->stageWidth() - box->width() / 2;
    box->y = box->height() / 2;
  }
  r->GLB_CASH_AMOUNT += 10000;  // the money displays are left as they are
  on_tap(need("UI_box/btn_close"), [this] {
    if (GAME_ROOT* game = root()) game->HIDE_AD_BANNER_NOW();
    close();
  });
}

void GAME_ROOT::CONSTRUCT_POPUP_HACK_CARD() { open_screen<POPUP_Hack_card>(*this, WhenOpen::Reorder); }
