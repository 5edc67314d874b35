/*
 * Offers to spend a joker on a lost double-up. setup fills the box and wires its two buttons:
 * paying with an owned joker takes it, refreshes the displays and runs the refund, while closing
 * ends the double-up as lost. Both then leave through kill.
 */
#include "table/popup_joker_doubleup.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

constexpr double slide_seconds = 1;
constexpr double backdrop_fade_seconds = 0.19;

}  // namespace

void POPUP_joker_doubleup::setup() {
  GAME_ROOT* r = root();
  layout_backdrop(0.6);
  DisplayObject* box = layout_box();
  DisplayObject* close = close_button("Btn_close_ok");
  on_tap(close, [this] { Call_close(); });

  // The box slides from the top edge down to the middle of the stage.
  if (box) {
    // The laid-out y is read as the slide's target before the box is moved away from it.
    const double middle = box->y;
    box->y = stage_rect().y;
    tween(child_ptr(box), slide_seconds, {.y = middle}, Ease::QuartOut);
  }

  // Exactly one of the two cost boxes shows: with 0 jokers, or no root, the price; with 1 or more,
  // the owned one.
  const bool owns_joker = r && r->GLB_JOKER_SC_AMOUNT >= 1;
  if (DisplayObject* owned = need("UI_box/JOKER_COST_BOX_SC")) owned->visible = owns_joker;
  if (DisplayObject* price = need("UI_box/JOKER_COST_BOX_HC")) price->visible = !owns_joker;
  if (!owns_joker && r)
    if (auto* label = need<TextField>("UI_box/JOKER_COST_BOX_HC/Subtitle_pricing_txt"))
      label->text("Cost : " + r->GLB_Currency_symbol + r->GLB_JOKER_SC1_IAP_price);

  pay_ = need("UI_box/BTN_pay");
  on_tap(pay_, [this] { Call_Pay_joker(); });
}

void POPUP_joker_doubleup::Call_Pay_joker() {
  GAME_ROOT* r = root();
  // A second tap during the closing animation would otherwise take another joker.
  if (closing() || !r) return;
  press_feedback(pay_, 1, 1, 0.5, 0.4);
  if (r->GLB_JOKER_SC_AMOUNT >= 1) {
    // Holds the screen alive through the calls below, even if one removes it from the root.
    auto keep = self();
    r->GLB_JOKER_SC_AMOUNT -= 1;
    r->REFRESH_CASH_AMOUNT_DISPLAY();
    r->REFRESH_CREDITS_AMOUNT_DISPLAY();
    r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
    r->REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
    r->REFRESH_JOKER_AMOUNT_DISPLAY();
    r->USER_EGUAL_CASINO_REFUNDS_DOUBLEUP();
    r->SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(r->GLB_DOUBLE_UP_CARD_CLICKED, 2);
    r->DISPLAY_MSG_INFO_RESULT("PLAY ON!");
    kill();
    return;
  }
  // Without a joker the single-joker product rescues by its grant (while this screen is open).
  if (!r->isWin()) r->ONPURCHASE_APPROVED_DELIVER_GOODS(single_joker_product);
}

void POPUP_joker_doubleup::Call_close() {
  GAME_ROOT* r = root();
  if (closing()) return;
  auto keep = self();
  if (r) r->PROCESS_END_LOSE_DOUBLE_PHASE();
  kill();
}

void POPUP_joker_doubleup::kill() {
  auto keep = self();
  // False once closing has begun, so the animation starts only once.
  if (!begin_close()) return;
  animate_close(need("bg_black_transparent"), need("UI_box"), backdrop_fade_seconds);
}
