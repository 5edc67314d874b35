/*
 * Builds the shop from the root's catalogue rows, one bar and icon per row, and runs the two
 * free-coin offers beside them. A press dims a bar's button and a release sends the bar's product
 * id to the root's grant. A one-second timer recomputes from the last claim date when the gift is
 * ready, and the claim repeats that check before paying. Parts are looked up first in the set-up,
 * because building bars and laying out the screen both use them. Closing stops the timer and
 * blocks further bars.
 */
#include "services/popup_iap.h"

#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "services/shop_catalogue.h"
#include "ui/parts.h"

namespace {

constexpr double slide_seconds = 0.3;
constexpr double bar_gap = 5;
constexpr double bars_from_panel = 20;
constexpr double icon_from_panel = 53;
constexpr double press_scale = 0.9;
constexpr double feedback_from = 0.8;
constexpr double feedback_seconds = 0.5;
constexpr char spinner_name[] = "icon_rotate_loading_shop";

void set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

}  // namespace

// The symbol doubles as the class name, so the two bar kinds report different names when their
// parts are looked up.
Bar_iap_prize::Bar_iap_prize(const std::string& symbol) : class_name_(symbol) {
  services().symbols.build_into(*this, symbol);
}

// ---- set-up ----

void POPUP_IAP::setup() {
  kill = 0;
  close_ = need("Btn_IAP_Close");
  on_tap(close_, [this] { kill_popup_IAP(); });

  // The spinner stands in for the bars: it is removed below as soon as rows are found, so it stays
  // only over an empty catalogue.
  if (!getChildByName(spinner_name)) {
    std::shared_ptr<MovieClip> spinner = services().symbols.create("icon_rotate_loading");
    spinner->name = spinner_name;
    spinner->mouseEnabled = false;
    addChild(spinner);
  }
  box_ = need<Sprite>("BG_IAP_UIBOX");
  panel_ = need("BG_IAP_UIBOX/BG_ADS_GIFT_FEATURE");
  girl_ = need("GIRL_SPEAK");
  video_button_ = need("BG_IAP_UIBOX/BTN_video_ads");
  gift_button_ = need("BG_IAP_UIBOX/BTN_gift_box");
  countdown_txt_ = need<TextField>("BG_IAP_UIBOX/BTN_gift_box/countdown_txt");
  info_txt_ = need<TextField>("BG_IAP_UIBOX/BTN_gift_box/info_txt");

  GAME_ROOT* r = root();
  if (r && !r->GLB_Array_IAP_data.empty()) {
    // The count must be set before showResultSelect, which loops up to it.
    Total_amount_ico = static_cast<int32_t>(r->GLB_Array_IAP_data.size());
    showResultSelect();
    if (DisplayObject* spinner = getChildByName(spinner_name)) removeChild(spinner);
  }
  // Runs after the bars are added, so the box bounds that place the close button are measured with
  // the bars in it.
  layout();

  if (r)
    set_text(need<TextField>("BG_IAP_UIBOX/BTN_video_ads/coin_ad_reward_txt"),
             number_to_text(r->GLB_ADS_REWARD_AMOUNT));
  on_tap(need("BG_IAP_UIBOX/BTN_no_more_ads"), [this] { call_nomore_ads_info(); });
  on_tap(girl_, [this] { hide_show_girl(); });
  on_tap(video_button_, [this] { call_VIDEO_REWARD(); });
  on_tap(gift_button_, [this] { call_GIFTCOIN_REWARD(); });
  // Listens on the whole popup, so a press that slid off its bar before the release still gets its
  // button restored.
  addEventListener(
      EventType::Release, [this](PointerEvent&) { reboot_btn_fx(); }, owner());

  GIFT_REWARD_READY = false;
  my_timer_timeleft_reward = std::make_shared<Timer>(1000);
  // The tick captures a bare this, which is why on_closing clears the callback as well as stopping
  // the timer.
  my_timer_timeleft_reward->on_tick = [this] { CHECK_IF_GIFT_REWARD(); };
  my_timer_timeleft_reward->start();

  // The first display says "New!" where the ticks say "New Gift!!".
  if (!r) return;
  date_expire_formated = gift_ready_time();
  const Date now;
  // A date whose time is NaN fails this comparison, so an unreadable claim date falls to the ready
  // branch here too.
  if (date_expire_formated.getTime() > now.getTime()) {
    show_gift(r->getHours_BetweenDates(now, date_expire_formated), "next in:");
  } else {
    show_gift("New!", "ready");
    GIFT_REWARD_READY = true;
  }
}

void POPUP_IAP::layout() {
  layout_backdrop();
  const double ratio = device_ratio();
  const Rect st = stage_rect();
  if (box_) {
    box_->scaleX = box_->scaleY = ratio;
    box_->x = st.x + st.width / 2;
    box_->y = st.y + st.height / 2;
  }
  if (girl_) {
    girl_->visible = false;
    girl_->scaleX = girl_->scaleY = ratio;
    girl_->x = st.x;
    girl_->y = st.bottom();
  }
  if (close_ && box_) {
    close_->scaleX = close_->scaleY = ratio;
    // Measured only after the box has its scale and position, since the close button takes the top
    // right corner of these bounds.
    const Rect b = box_->bounds_in(this);
    close_->x = b.right();
    close_->y = b.y;
  }
  if (DisplayObject* spinner = getChildByName(spinner_name)) {
    spinner->scaleX = spinner->scaleY = ratio;
    spinner->x = st.x + st.width / 2;
    spinner->y = st.y + st.height / 2;
  }
}

// ---- bars ----

void POPUP_IAP::showResultSelect() {
  for (int32_t i = 0; i < Total_amount_ico; ++i) Process_Load_shopIcon_spot(i);
}

// Bar i stands i bar heights (and gaps) below the panel's top, right of the panel; its icon
// is a child of the box over the bar's left end.
void POPUP_IAP::Process_Load_shopIcon_spot(int32_t index) {
  GAME_ROOT* r = root();
  // kill turns 1 in on_closing, so a screen on its way out gets no new bar. The index is checked
  // against the catalogue itself, not against Total_amount_ico.
  if (kill != 0 || !r || !box_ || !panel_ || index < 0 || index >= static_cast<int32_t>(r->GLB_Array_IAP_data.size()))
    return;
  const ShopCatalogRow& row = r->GLB_Array_IAP_data[static_cast<size_t>(index)];
  const bool special = index == 0 || index == 2;
  auto bar = std::make_shared<Bar_iap_prize>(special ? "Bar_iap_special_prize" : "Bar_iap_normal_prize");
  bar->name = "Bar" + std::to_string(index);
  const double panel_right = panel_->x + panel_->width();
  const double bar_height = bar->height();
  bar->x = panel_right + bars_from_panel;
  // With the panel's top at 100 and bars 60 high, bar 2 stands at 100 + 2 * (60 + 5) = 230.
  bar->y = panel_->y + index * (bar_height + bar_gap);
  bar->Price = row.Price;
  bar->Index = index;
  bar->ID_IAP = row.ID_icon;
  bar->buy_button = need_part(*bar, class_name(), "BTN_BUY");
  if (auto* t = need_part<TextField>(*bar, class_name(), "Title_txt")) t->text(row.Title_item);
  if (auto* t = need_part<TextField>(*bar, class_name(), "Desc_txt")) t->text(row.Description);
  if (auto* t = need_part<TextField>(*bar, class_name(), "prize_txt")) t->text(r->GLB_Currency_symbol + row.Price);
  if (auto* t = optional_part<TextField>(*bar, "flag_box_txt")) {  // only the flagged offers have one
    if (index == 0) t->text("BEST \n VALUE");
    if (index == 2) t->text("MOST \n POPULAR");
  }
  box_->addChild(bar);

  std::shared_ptr<MovieClip> icon = services().symbols.create(row.Linkage);
  icon->name = "bar_iap_icon" + std::to_string(index);
  // The icon's origin lies 53 right of the panel and the bar's edge 20, so the icon sits 33 inside
  // the bar.
  icon->x = panel_right + icon_from_panel;
  icon->y = bar->y + bar_height / 2;
  icon->mouseEnabled = icon->mouseChildren = false;  // the bar beneath takes the press
  box_->addChild(icon);

  // From here on the bar is reached by bare pointer, in bars_ and in both listeners; the box holds
  // the shared ownership, so a bar must not leave the box while they are in use.
  Bar_iap_prize* own = bar.get();
  bars_.push_back(own);
  own->addEventListener(
      EventType::Press,
      [this, own](PointerEvent&) {
        if (!closing()) UPDATE_BUTTON(*own);
      },
      owner());
  on_release(own, [this, own] { Clickme_select_or_buy_icon(*own); });
}

// Shows the pressed state: a 60 per cent black tint and a scale of 0.9. reboot_btn_fx undoes both
// on the release.
void POPUP_IAP::UPDATE_BUTTON(Bar_iap_prize& bar) {
  if (DisplayObject* buy = bar.buy_button) {
    buy->colorTransform = ColorTransform::tint(0x000000, 0.6);
    buy->scaleX = buy->scaleY = press_scale;
  }
}

// Only the six coin packs sell from a bar; the grant closes the shop.
void POPUP_IAP::Clickme_select_or_buy_icon(Bar_iap_prize& bar) {
  // Clears the tint only; the scale comes back through reboot_btn_fx. It comes before the checks,
  // so a bar that sells nothing is undimmed too.
  if (DisplayObject* buy = bar.buy_button) buy->colorTransform = ColorTransform{};
  GAME_ROOT* r = root();
  if (!r || closing() || !shop::is_coin_pack(bar.ID_IAP)) return;
  // The grant closes this shop while the call is still running, so the object is held until the
  // call returns.
  auto keep = self();
  r->ONPURCHASE_APPROVED_DELIVER_GOODS(bar.ID_IAP);
}

// Resets every bar, because nothing records which one was pressed.
void POPUP_IAP::reboot_btn_fx() {
  for (Bar_iap_prize* bar : bars_)
    if (DisplayObject* buy = bar->buy_button) {
      buy->colorTransform = ColorTransform{};
      buy->scaleX = buy->scaleY = 1;
    }
}

// ---- free coins ----

void POPUP_IAP::call_VIDEO_REWARD() {
  press_feedback(video_button_, 1, 1, feedback_from, feedback_seconds);
  GAME_ROOT* r = root();
  if (!r) return;
  // The desktop counts and pays the reward at once without a video. Elsewhere this method only
  // starts the ad and adds no cash itself; with I_C false it opens a message instead.
  if (r->isWin()) {
    r->GLB_TOTAL_ADS_REWARDED = add_int32(r->GLB_TOTAL_ADS_REWARDED, 1);
    Apply_Reward_video_ads();
  } else if (r->I_C) {
    r->GLB_Ad_unit = "freecoins";
    r->CALL_AD_NOW();
  } else {
    r->popup_IC_msg_launcher();
  }
}

void POPUP_IAP::Apply_Reward_video_ads() {
  GAME_ROOT* r = root();
  if (!r) return;
  // The cash is added before the refreshes, so the displays are redrawn from the new amount.
  r->GLB_CASH_AMOUNT += r->GLB_ADS_REWARD_AMOUNT;
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  r->Construct_POPUP_GAIN_WB(r->GLB_ADS_REWARD_AMOUNT);
}

// ---- gift box ----

// The claim moment without its milliseconds, plus the renewal interval in minutes.
Date POPUP_IAP::gift_ready_time() const {
  GAME_ROOT* r = root();
  if (!r) return Date(NAN);
  const Date& last = r->GLB_Date_last_Deluxe_coin_offer;
  // The minute sum may pass 59 and carries into the hours: a claim at 10:50 with an interval of 30
  // gives minute 80, which is 11:20.
  return Date::local(last.getFullYear(), last.getMonth(), last.getDate(), last.getHours(),
                     last.getMinutes() + r->GLB_DELUXE_COIN_OFFER_renew_interval, last.getSeconds(), 0);
}

void POPUP_IAP::show_gift(const std::string& countdown, const std::string& info) {
  timeleft_txt = countdown;
  set_text(countdown_txt_, countdown);
  set_text(info_txt_, info);
}

// An unreadable claim date counts as long past, so the gift is ready.
void POPUP_IAP::CHECK_IF_GIFT_REWARD() {
  GAME_ROOT* r = root();
  if (!r) return;
  date_expire_formated = gift_ready_time();
  const Date now;
  const bool valid = date_expire_formated.valid();
  // Written on each check, then replaced at once below when the gift turns out to be ready.
  show_gift(valid ? r->getHours_BetweenDates(now, date_expire_formated) : "00:00:00", "next in:");
  if (!valid || now.getTime() > date_expire_formated.getTime()) {
    show_gift("New Gift!!", "ready");
    GIFT_REWARD_READY = true;
  } else {
    GIFT_REWARD_READY = false;
  }
}

// The claim is written at once with the cash it pays, in one commit, so a kill keeps both or
// neither.
void POPUP_IAP::call_GIFTCOIN_REWARD() {
  press_feedback(gift_button_, 1, 1, feedback_from, feedback_seconds);
  // Checked afresh, because the flag may be up to a tick old when the tap comes.
  CHECK_IF_GIFT_REWARD();
  GAME_ROOT* r = root();
  if (!r || !GIFT_REWARD_READY) return;
  auto keep = self();
  GIFT_REWARD_READY = false;
  {
    StoreCommit commit(*services().stores);
    // Moving the claim date to now is what refuses the next tap: the check then finds the ready
    // time one interval ahead.
    r->GLB_Date_last_Deluxe_coin_offer = Date();
    r->SAVE_INFO_SPECIAL_OFFER_DELUXE();
    r->GLB_CASH_AMOUNT += r->GLB_GIFT_REWARD_AMOUNT;
    r->save_after_grant();
  }
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  r->Construct_POPUP_GAIN_WB(r->GLB_GIFT_REWARD_AMOUNT);
}

// ---- no-ads bubble ----

void POPUP_IAP::call_nomore_ads_info() {
  if (girl_) girl_->visible = true;
}

void POPUP_IAP::hide_show_girl() {
  if (girl_) girl_->visible = false;
}

// ---- close ----

void POPUP_IAP::kill_popup_IAP() {
  auto keep = self();
  // A close already under way ends here, so the slide and the removal are set up once.
  if (!begin_close()) return;
  // The stage height is multiplied by the popup's own scale: a height of 800 at scaleY 0.5 moves
  // it down by 400. The removal is timed to the end of this slide.
  tween(self(), slide_seconds, {.y = y + stage_rect().height * scaleY}, Ease::QuartOut);
  after(slide_seconds, [this] { finish_close(); });
}

void POPUP_IAP::on_closing() {
  hide_show_girl();
  kill = 1;
  if (my_timer_timeleft_reward) {
    my_timer_timeleft_reward->stop();
    my_timer_timeleft_reward->on_tick = nullptr;
    my_timer_timeleft_reward.reset();
  }
}
