/*
 * Raises the offer box from the stage bottom and pulses the buy button until a tap or the close
 * kills its tweens. A tap passes the starter product id to the root's grant, which closes this
 * screen during the call. The closing() state afterwards therefore tells whether the purchase went
 * through.
 */
#include "services/popup_exclusive_starter_bis.h"

#include <memory>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/text.h"

void POPUP_Exclusive_starter_bis::setup() {
  GAME_ROOT* r = root();
  layout_backdrop(0.6);
  box_ = layout_box();
  if (auto* price = need<TextField>("UI_box/Price_info_txt"); price && r)
    price->text(r->GLB_Currency_symbol + r->GLB_STARTER_OFFER_IAP_price);
  if (auto* expire = need<TextField>("UI_box/expire_txt")) expire->text("Expires after 3 days!");
  close_ = close_button("Btn_Close");
  // Placed while the box still stands at its final spot; once the box is moved down for its
  // entrance, the corner would be read from there.
  put_on_box_corner(close_);
  on_tap(close_, [this] { kill_popup_starter_offer(); });
  if (box_) {
    const double centre_y = box_->y;
    box_->y = services().stage->stageHeight();
    tween(box_->self(), 0.8, {.y = centre_y}, Ease::BackOut);
  }
  buy_ = need("UI_box/BTN_buy");
  on_tap(buy_, [this] { call_IAP_starter_offer(); });
  BTN_rate_bounce();
}

void POPUP_Exclusive_starter_bis::BTN_rate_bounce() {
  if (!buy_ || closing()) return;
  tween(buy_->self(), 0.3, {.scaleX = 0.9, .scaleY = 0.9}, Ease::BackOut);
  // The 0.3 s delay starts the growth as the shrink ends, and its completion starts the next
  // pulse: one cycle takes 0.8 s.
  tween(buy_->self(), 0.5, {.scaleX = 1.0, .scaleY = 1.0}, Ease::BackOut, 0.3, owner(), [this] { BTN_rate_bounce(); });
}

// The pulse ends; off the desktop the pack goes to the shop's grant, which closes the offer.
// A second tap before the close finds the purchase made.
void POPUP_Exclusive_starter_bis::call_IAP_starter_offer() {
  GAME_ROOT* r = root();
  if (!r || closing() || bought_ || !buy_) return;
  // A pulse still running would compete with the tap's own scale tween.
  kill_tweens_of(buy_);
  buy_->scaleX = buy_->scaleY = 0.5;
  tween(buy_->self(), 0.4, {.scaleX = 1.0, .scaleY = 1.0}, Ease::QuartOut);
  if (r->isWin()) return;
  bought_ = true;
  r->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_starter_offer");
  if (!closing()) bought_ = false;  // the store did not deliver: the offer stays usable
}

void POPUP_Exclusive_starter_bis::on_closing() {
  if (buy_) kill_tweens_of(buy_);
  if (box_) kill_tweens_of(box_);
  if (close_) close_->visible = false;
}

void POPUP_Exclusive_starter_bis::on_closed() {
  if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
}
