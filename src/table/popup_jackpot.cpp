#include "table/popup_jackpot.h"

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/open_screen.h"

void POPUP_jackpot::setup() {
  setup_modal("Btn_Jackpot_Close", [this] { kill_popup_settings(); });
  double shown = Amount_won;
  if (!std::isfinite(shown))
    if (GAME_ROOT* r = root()) shown = r->GLB_JACKPOT_AMOUNT;
  if (auto* amount = need<TextField>("UI_box/coin_amount_txt"))
    amount->text(number_to_text(round_half_up(std::isfinite(shown) ? shown : 0)));
  // The box slides up from the stage bottom to the centre.
  if (DisplayObject* box = need("UI_box")) {
    const double centre = box->y;
    box->y = stage_rect().bottom();
    tween(child_ptr(box), 0.6, {.y = centre}, Ease::QuartOut);
  }
}

// The jackpot as it stands now: call it before the payment restarts the jackpot, or pass the
// amount won.
void GAME_ROOT::Construct_POPUP_GAIN_JACKPOT() { Construct_POPUP_GAIN_JACKPOT(GLB_JACKPOT_AMOUNT); }

void GAME_ROOT::Construct_POPUP_GAIN_JACKPOT(double amount_won) {
  open_screen<POPUP_jackpot>(*this, WhenOpen::Nothing,
                             [amount_won](POPUP_jackpot& screen) { screen.Amount_won = amount_won; });
}
