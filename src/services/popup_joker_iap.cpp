/*
 * Shows three joker packs with their prices and sells one per opening. Each price button leads to
 * buy_pack with its number, which either calls the root's grant or, on the desktop, adds the
 * jokers itself and closes. The buttons are looked up in the constructor, so buy_pack can run
 * before the set-up.
 */
#include "services/popup_joker_iap.h"

#include <array>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace {
// Desktop amounts, indexed by pack number minus one; they must match what the grant pays for
// id_iap_joker_box_1 to _3.
constexpr std::array<int, 3> PACK_JOKERS{3, 8, 16};
}

POPUP_joker_IAP::POPUP_joker_IAP() : Screen("POPUP_joker_IAP", "POPUP_joker_IAP") {
  girl_ = need("GIRL_SPEAK");
  for (size_t n = 0; n < price_buttons_.size(); ++n)
    price_buttons_[n] = need("UI_box/BTN_price_" + std::to_string(n + 1));
}

void POPUP_joker_IAP::setup() {
  GAME_ROOT* r = root();
  layout_backdrop(0.6);
  DisplayObject* box = layout_box();
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  if (girl_) {
    girl_->scaleX = girl_->scaleY = ratio;
    girl_->x = 0;
    girl_->y = st.stageHeight();
  }
  if (box) {
    // layout_box has already put the box at its resting place, so its y is kept as the tween's
    // target before the box drops to the stage bottom.
    const double centre_y = box->y;
    box->y = st.stageHeight();
    tween(box->self(), 1.0, {.y = centre_y}, Ease::QuartOut);
  }
  const std::array<std::string, 3> prices{r ? r->GLB_JOKER_BOX1_IAP_price : "----",
                                          r ? r->GLB_JOKER_BOX2_IAP_price : "----",
                                          r ? r->GLB_JOKER_BOX3_IAP_price : "----"};
  const std::string currency = r ? r->GLB_Currency_symbol : "";
  for (int n = 1; n <= 3; ++n) {
    const std::string button = "UI_box/BTN_price_" + std::to_string(n);
    if (auto* price = need<TextField>(button + "/pricing_txt")) price->text(currency + prices[n - 1]);
    on_tap(price_buttons_[static_cast<size_t>(n - 1)], [this, n] { buy_pack(n); });
  }
  on_tap(need("UI_box/Btn_close_ok"), [this] { kill(); });
}

// A pack is bought once: the screen's buttons go quiet as the grant's close begins, and a
// second tap before that finds the purchase already made.
void POPUP_joker_IAP::buy_pack(int n) {
  GAME_ROOT* r = root();
  // The range check protects the array lookups below, which use n - 1.
  if (!r || closing() || bought_ || n < 1 || n > 3) return;
  if (DisplayObject* button = price_buttons_[static_cast<size_t>(n - 1)]) {
    kill_tweens_of(button);
    button->scaleX = button->scaleY = 0.5;
    tween(button->self(), 0.4, {.scaleX = 1.0, .scaleY = 1.0}, Ease::QuartOut);
  }
  // Set before the grant, so a tap arriving during that call is refused.
  bought_ = true;
  if (!r->isWin()) {
    r->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_joker_box_" + std::to_string(n));
    if (!closing()) bought_ = false;  // the store did not deliver: the offer stays usable
    return;
  }
  const int jokers = PACK_JOKERS[static_cast<size_t>(n - 1)];
  r->GLB_JOKER_SC_AMOUNT += jokers;
  r->Construct_Popup_IAP_purchased_notif("+" + std::to_string(jokers), "iap_icon_value_joker");
  // Follows the addition above, so the display shows the new count.
  r->REFRESH_JOKER_AMOUNT_DISPLAY();
  kill();
}

void POPUP_joker_IAP::on_closing() {
  if (girl_) girl_->visible = false;
}

void POPUP_joker_IAP::on_closed() {
  girl_ = nullptr;
  price_buttons_.fill(nullptr);
}
