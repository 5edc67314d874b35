#include "table/popup_jackpot.h"

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"

void POPUP_jackpot::setup() {
  setup_modal("Btn_Jackpot_Close", [this] { kill(); });
  if (auto* amount = dynamic_cast<TextField*>(part("UI_box/coin_amount_txt")))
    if (GAME_ROOT* r = root()) amount->text(number_to_text(round_half_up(r->GLB_JACKPOT_AMOUNT)));
  // The box slides up from the stage bottom to the centre.
  if (DisplayObject* box = getChildByName("UI_box")) {
    const double centre = box->y;
    box->y = stage_rect().bottom();
    tween(child_ptr(box), 0.6, {.y = centre}, Ease::QuartOut);
  }
}
