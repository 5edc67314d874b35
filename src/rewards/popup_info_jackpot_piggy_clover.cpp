/*
 * Shows the jackpot, clover and piggy-bank amounts in a box that slides in from above, and acts on
 * taps over the last two. The screen adopts its "UI_box" as a class that fills the texts and the
 * gauge at setup, while the screen itself handles opening, taps and closing. A full piggy bank
 * starts a band that blinks by restarting its own tween, which the screen has to stop when it
 * closes.
 */
#include "rewards/popup_info_jackpot_piggy_clover.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"
#include "ui/text_picture.h"

namespace {

constexpr double slide_seconds = 0.8;
constexpr double blink_seconds = 0.8;
constexpr double press_from_scale = 0.5;
constexpr double press_seconds = 0.4;
constexpr uint32_t clover_outline = 0x000000;
constexpr uint32_t piggy_outline = 0x7A1036;

// The thin outline the amount's picture is drawn with.
void give_outline(TextField& text, uint32_t colour) {
  Filter outline;
  outline.kind = Filter::Kind::Glow;
  outline.color = colour;
  outline.blur = 2;
  outline.strength = 100;
  // Assigning the whole list, not appending, keeps one outline however often the amount is
  // updated.
  text.filters = {outline};
  // The field is only the source of the picture drawn into its holder, so it stays hidden itself.
  text.visible = false;
}

}  // namespace

// ---- the content box ----

template <class T>
T* UI_Box_piggy_clover_jackpot_458::need(const std::string& name) const {
  // A missing part is reported by name and returned as null; users of the result check for that,
  // so the rest of the box still works.
  T* found = child_as<T>(name);
  if (!found) warn_missing_part(class_name(), name);
  return found;
}

void UI_Box_piggy_clover_jackpot_458::set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

// The parts are looked up before the two updates at the end, which work only on the stored
// pointers.
void UI_Box_piggy_clover_jackpot_458::setup() {
  const GAME_ROOT* r = root_of(*this);
  if (!r) return;
  clover_mask_ = need("Gauge_clover_Mask");
  clover_bar_ = need("BAR_LVL_CLOVER");
  clover_amount_ = need<TextField>("Clover_amount_txt");
  // The holder is looked for only when there is an amount to draw in it, so a missing field does
  // not cause a second warning.
  clover_holder_ = clover_amount_ ? need<Sprite>("clover_txt_container") : nullptr;
  clover_caption_1_ = need<TextField>("sup_info_part_1_txt");
  clover_caption_2_ = need<TextField>("sup_info_part_2_txt");
  clover_subtitle_ = need<TextField>("subtitle_clover_card_txt");
  piggy_band_ = need("Band_piggy_full");
  piggy_amount_ = need<TextField>("Piggy_amount_txt");
  piggy_holder_ = piggy_amount_ ? need<Sprite>("piggy_txt_container") : nullptr;
  piggy_subtitle_ = need("subtitle_piggy_card_txt");
  if (clover_mask_) clover_mask_->visible = false;
  set_text(need<TextField>("Jackpot_amount_txt"), r->Number_formatter(r->GLB_JACKPOT_AMOUNT, 0, 1));
  UPDATE_GAUGE_POSING();
  UPDATE_VALUE_PIGGY_();
}

void UI_Box_piggy_clover_jackpot_458::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root_of(*this);
  if (!r) return;
  const int32_t amount = r->GLB_CLOVER_amount;
  const int32_t target = r->GLB_CLOVER_to_reach;
  if (clover_amount_) {
    give_outline(*clover_amount_, clover_outline);
    clover_amount_->text(std::to_string(amount) + "/" + std::to_string(target));
    if (clover_holder_) show_text_picture(*clover_holder_, *clover_amount_);
  }
  const bool unlocked = amount >= target;
  if (clover_bar_ && clover_mask_) {
    // Full at the target and beyond; a damaged target of 0 or less counts as reached.
    const double mask_w = clover_mask_->width();
    // With the mask at x 40 and 200 wide, 15 of 60 clovers put the bar at 40 + 15 * 200 / 60 = 90,
    // and 60 put it at 240. The target is tested first, so the division never meets a zero, and a
    // negative amount counts as 0.
    clover_bar_->x =
        unlocked || target <= 0 ? clover_mask_->x + mask_w : clover_mask_->x + std::max(0, amount) * mask_w / target;
    // The mask stays where the art put it while the bar moves under it.
    clover_bar_->maskRect = clover_bar_->local_matrix().inverted().apply(clover_mask_->bounds_in(this));
  }
  set_text(clover_caption_1_, unlocked ? "Time Limited Game" : "Collect Clovers to");
  set_text(clover_caption_2_, unlocked ? "UNLOCKED" : "UNLOCK CLOVER GAME");
  set_text(clover_subtitle_, unlocked ? "Go to lobby and Play!!" : "Clovers at Every Win Hands");
}

void UI_Box_piggy_clover_jackpot_458::UPDATE_VALUE_PIGGY_() {
  const GAME_ROOT* r = root_of(*this);
  if (!r) return;
  // The look of a bank that is not full is set first; the early return below leaves it that way.
  // An amount equal to the maximum already counts as full.
  if (piggy_band_) piggy_band_->visible = false;
  if (piggy_amount_) {
    give_outline(*piggy_amount_, piggy_outline);
    piggy_amount_->text(r->Number_formatter(r->GLB_PIGGY_TOTAL_AMOUNT, 2, 1));
    if (piggy_holder_) show_text_picture(*piggy_holder_, *piggy_amount_);
  }
  if (piggy_subtitle_) piggy_subtitle_->visible = true;
  if (r->GLB_PIGGY_TOTAL_AMOUNT < r->GLB_PIGGY_MAX_REACH) return;
  if (piggy_subtitle_) piggy_subtitle_->visible = false;
  if (piggy_band_) {
    piggy_band_->visible = true;
    blinking_ = true;
    COUNTER_BLINK();
  }
}

// One blink: full brightness fading to nothing in 0.8 seconds, whose end calls this again. The
// weak reference does not keep the box alive for the sake of its blink.
void UI_Box_piggy_clover_jackpot_458::COUNTER_BLINK() {
  if (!piggy_band_ || !blinking_) return;
  kill_tweens_of(piggy_band_);
  piggy_band_->alpha = 1;
  tween(piggy_band_->self(), blink_seconds, {.alpha = 0}, Ease::QuartIn, 0, weak_from_this(),
        [this] { COUNTER_BLINK(); });
}

void UI_Box_piggy_clover_jackpot_458::stop_blink() {
  // Lowered before the tween is killed, so a late call of COUNTER_BLINK returns without starting
  // another round.
  blinking_ = false;
  if (piggy_band_) kill_tweens_of(piggy_band_);
}

// ---- the screen ----

POPUP_info_jackpot_piggy_clover::POPUP_info_jackpot_piggy_clover()
    : Screen("POPUP_info_jackpot_piggy_clover", "POPUP_info_jackpot_piggy_clover") {}

void POPUP_info_jackpot_piggy_clover::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  box_ = adopt_part<UI_Box_piggy_clover_jackpot_458>(*this, "UI_box", "UI_Box_piggy_clover_jackpot_458");
  if (!box_) warn_missing_part(class_name(), "UI_box");
  close_ = need("Btn_Settings_Close");
  on_tap(close_, [this] { KILL_popup_info_jackpot_piggy_clover(); });
  layout_backdrop(0.6);
  r->SHOW_AD_BANNER_NOW();
  // The buy button is kept for its bounce only; the tap itself is taken by the transparent button
  // over the piggy bank. With an empty price the text field keeps what it had.
  buy_ = need("UI_box/btn_piggy_bank_buy");
  if (auto* price = need<TextField>("UI_box/btn_piggy_bank_buy/price_piggy_bank_txt");
      price && !price_piggy_bank.empty())
    price->text(r->GLB_Currency_symbol + " " + price_piggy_bank);
  if (DisplayObject* box = layout_box()) {
    if (close_) {
      close_->scaleX = close_->scaleY = device_ratio();
      // Placed while the box is still at its resting place, before the slide moves it away.
      put_on_box_corner(close_);
    }
    const double centre_y = box->y;
    // A box 600 high starts at y -600 and slides down to the y that the layout gave it.
    box->y = -box->height();
    tween(box->self(), slide_seconds, {.y = centre_y}, Ease::QuartOut);
  }
  on_tap(need("UI_box/BTN_transparent_piggy"), [this] { Call_IAP_PIGGY(); });
  on_tap(need("UI_box/BTN_transparent_clover"), [this] { Call_Clover_card(); });
}

// The buy button bounces; on the phones the piggy bank's content goes to the cash through the
// shop's grant, which closes this screen. A second tap before the close finds the grant made.
void POPUP_info_jackpot_piggy_clover::Call_IAP_PIGGY() {
  GAME_ROOT* r = root();
  if (!r || closing() || bought_) return;
  if (buy_) {
    // Ends a bounce still running, so that a quick second tap starts again from half size and two
    // tweens do not pull at the same scale.
    kill_tweens_of(buy_);
    buy_->scaleX = buy_->scaleY = press_from_scale;
    tween(buy_->self(), press_seconds, {.scaleX = 1.0, .scaleY = 1.0}, Ease::QuartOut);
  }
  if (r->isWin()) return;
  // Set ahead of the grant because the grant closes this screen; nothing here touches the screen
  // after that call.
  bought_ = true;
  r->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_piggy");
}

// Too few clovers, say 40 of 50, open the notice that more are needed. With enough, the player
// leaves for the menu only at round step 1 with no drawing and no double game under way; otherwise
// a warning appears.
void POPUP_info_jackpot_piggy_clover::Call_Clover_card() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  if (r->GLB_CLOVER_amount < r->GLB_CLOVER_to_reach) {
    r->CONSTRUCT_popup_info_clover_needed();
  } else if (r->GLB_ROUND_STEP == 1 && !r->GLB_IS_DRAWING && !r->GLB_DOUBLE_GAME) {
    // Holds the screen alive until this method returns, as the menu launcher closes it in the
    // middle of the call.
    auto keep = self();
    r->REMOVEALL_TABLE_INFO_REWARDS();
    r->MAIN_MENU_LAUNCHER();  // closes the bar and this screen
  } else {
    r->CONSTRUCT_popup_Warning_drawing_card();  // the hand in play stays as it is
  }
}

void POPUP_info_jackpot_piggy_clover::KILL_popup_info_jackpot_piggy_clover() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  close();
}

// The close's first steps, whoever begins it: the button's bounce and the blink end, the close
// button goes.
void POPUP_info_jackpot_piggy_clover::on_closing() {
  if (buy_) kill_tweens_of(buy_);
  // Without this the blink would go on restarting itself while the screen closes.
  if (box_) box_->stop_blink();
  if (close_) close_->visible = false;
}
