// The main menu's set-up, layout, cash gauge and closing.
#include "lobby/popup_gameplay_selector.h"

#include "core/game_root.h"
#include "core/money_rules.h"
#include "lobby/profil_avatar_user_widget.h"
#include "modes/clover_lucky_gamecopy.h"
#include "modes/tournament_gameplay_menu.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "table/gauges.h"
#include "ui/adopt_part.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {

constexpr double margin = 12;          // design pixels between the pieces and the stage edges
constexpr double band_bleed = 3;       // stage pixels of the bottom band past each side
constexpr double slide_seconds = 0.3;  // the side parts leave
constexpr double darken_seconds = 0.39;
constexpr double fade_seconds = 0.4;  // the content box fades out, then the menu is removed
const char* const removal_tag = "removeallchild";

// The bar of a gauge drawn only inside its mask's rectangle; the mask itself is not drawn.
void clip_to_mask(Sprite& gauge, const std::string& bar_name, const std::string& mask_name) {
  DisplayObject* bar = gauge.getChildByName(bar_name);
  DisplayObject* mask = gauge.getChildByName(mask_name);
  if (!bar || !mask) return;
  mask->visible = false;
  bar->maskRect = bar->local_matrix().inverted().apply(mask->bounds_in(&gauge));
}

}  // namespace

POPUP_gameplay_selector::POPUP_gameplay_selector() : Screen("POPUP_gameplay_selector", "POPUP_gameplay_selector") {
  box_ = need<Sprite>("UI_box");
  logo_ = need("Logo_Horirontal");
  band_ = need("Bottom_band");
  gift_button_ = need("BTN_gift_coin");
  collection_button_ = need("BTN_COLLECTION");
  bonus_button_ = need("BTN_bonus_connect");
  piggy_button_ = need("BTN_piggy_bank");
  cash_box_ = need("BOX_Cash_Gauge_MM");
  settings_button_ = need("BTN_Settings");
  cash_txt_ = need<TextField>("BOX_Cash_Gauge_MM/Cash_amount_txt");  // the root may refresh it first
}

void POPUP_gameplay_selector::set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

void POPUP_gameplay_selector::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  adopt_parts();
  // 2. The claim badge shows while a game waits to be claimed.
  if (claim_badge_) claim_badge_->visible = false;
  NOTIF_NEW_GAME_CHECKER();
  if (claim_badge_) claim_badge_->visible = r->GLB_DAILY_GAME_TO_UNLOCK_READY;
  // 3. The normal-game rules apply from here on.
  r->GLB_LUCKY_CLOVER_GAME = false;
  r->GLB_TOURNAMENT_GAME = false;
  // 4-5.
  place_background();
  lay_out();
  // 6-9.
  UPDATE_cash_gauge();
  wire_controls();
  PULSAR_CLOCK_particles_Luckyclover();
  write_piggy_texts();
  start_countdowns();
}

// The art's widget and cards take their own classes, whose set-ups run right after this one.
void POPUP_gameplay_selector::adopt_parts() {
  adopt_part<profil_avatar_user_widget_563>(*this, display_name_of<profil_avatar_user_widget_563>(),
                                            "profil_avatar_user_widget_563");
  avatar_widget_ = need(display_name_of<profil_avatar_user_widget_563>());
  if (box_) {
    if (auto* card = adopt_part<Tournament_gameplay_menu>(*box_, "btn_tournament", "Tournament_gameplay_menu"))
      adopt_gauge<RIZUZOR_gauge_tournament_date>(*card, "gauge_date_tournament");
    if (auto* card = adopt_part<clover_lucky_gamecopy>(*box_, "btn_lucky_clover", "clover_lucky_gamecopy"))
      clip_to_mask(*card, "BAR_LVL_CLOVER", "Gauge_clover_Mask");
  }
  // The cards as they stand now, in their own classes.
  tournament_button_ = need("UI_box/btn_tournament");
  tournament_card_ = dynamic_cast<Tournament_gameplay_menu*>(tournament_button_);
  clover_button_ = need("UI_box/btn_lucky_clover");
  claim_badge_ = need("UI_box/Notif_Claim_Game");
}

void POPUP_gameplay_selector::NOTIF_NEW_GAME_CHECKER() {
  GAME_ROOT* r = root();
  if (!r) return;
  for (int32_t state : r->GLB_CLASSIC_GAME_LIST_UNLOCKED)
    if (state == 2) {
      r->GLB_DAILY_GAME_TO_UNLOCK_READY = true;
      return;
    }
}

void POPUP_gameplay_selector::place_background() {
  GAME_ROOT* r = root();
  const Stage& st = *services().stage;
  const double dr = device_ratio();
  // Beyond the picture (a stage wider than the design) a dark sheet keeps the table out of
  // sight and takes the taps meant for it.
  if (DisplayObject* shield = need("bg_shield")) {
    shield->x = shield->y = 0;
    shield->scaleX = shield->scaleY = 1;
    shield->width(st.stageWidth());
    shield->height(st.stageHeight());
  }
  std::shared_ptr<MovieClip> bg = services().symbols.create("BG_style_MMenu");
  bg->name = "Sprite_Bg";
  bg->scaleX = bg->scaleY = dr;
  bg->x = (st.stageWidth() - (r ? r->MASTER_REZ_W : 1136) * dr) / 2;
  bg->y = r && r->NATIVE_RATIO > 2 ? r->OFFSET_LONG_PHONE / 2 : 0;
  background_ = addChild(bg);
  for (DisplayObject* piece : {logo_, static_cast<DisplayObject*>(box_), band_, gift_button_, collection_button_,
                               bonus_button_, piggy_button_, cash_box_, settings_button_, avatar_widget_})
    if (piece) setChildIndex(piece, numChildren() - 1);
}

// Logo top centre, gift top right, avatar top left, the box in the middle; the band along the
// bottom edge with settings and cash at its left and collection, bonus and piggy at its right.
void POPUP_gameplay_selector::lay_out() {
  const Stage& st = *services().stage;
  const double w = st.stageWidth(), h = st.stageHeight();
  const double dr = device_ratio();
  const double m = margin * dr;
  auto scaled = [dr](DisplayObject* p) {
    if (p) p->scaleX = p->scaleY = dr;
    return p;
  };
  if (DisplayObject* logo = scaled(logo_)) {
    logo->x = w / 2;
    logo->y = m / 2;
  }
  if (DisplayObject* gift = scaled(gift_button_)) {
    gift->x = w - m - gift->width() / 2;
    gift->y = m + gift->height() / 2;
  }
  if (DisplayObject* avatar = scaled(avatar_widget_)) {
    avatar->x = m + avatar->width() / 2;
    avatar->y = m + avatar->height() / 2;
  }
  if (DisplayObject* box = scaled(box_)) {
    box->x = w / 2;
    box->y = h / 2;
  }
  double line = h - 42 * dr;
  // A little past both sides of the stage, so its stretched picture shows no soft edge there.
  if (DisplayObject* band = scaled(band_)) {
    band->width(w + 2 * band_bleed);
    band->x = -band_bleed;
    band->y = h;
    line = h - band->height() / 2;
  }
  double right = w - m;
  for (DisplayObject* button : {piggy_button_, bonus_button_, collection_button_})
    if (DisplayObject* p = scaled(button)) {
      p->x = right - p->width() / 2;
      p->y = line;
      right -= p->width() + m;
    }
  double left = m;
  for (DisplayObject* piece : {settings_button_, cash_box_})
    if (DisplayObject* p = scaled(piece)) {
      p->x = left + p->width() / 2;
      p->y = line;
      left += p->width() + m;
    }
}

void POPUP_gameplay_selector::UPDATE_cash_gauge() {
  if (GAME_ROOT* r = root()) set_text(cash_txt_, money::two_decimals(r->GLB_CASH_AMOUNT));
}

void POPUP_gameplay_selector::write_piggy_texts() {
  GAME_ROOT* r = root();
  if (!r) return;
  set_text(need<TextField>("BTN_piggy_bank/Piggy_amount_txt"), r->Number_formatter(r->GLB_PIGGY_TOTAL_AMOUNT, 0, 1));
  if (price_piggy_bank)
    set_text(need<TextField>("BTN_piggy_bank/price_piggy_bank_txt"), r->GLB_Currency_symbol + " " + *price_piggy_bank);
}

void POPUP_gameplay_selector::start_countdowns() {
  gift_countdown_txt_ = need<TextField>("BTN_gift_coin/countdown_txt");
  gift_info_txt_ = need<TextField>("BTN_gift_coin/info_txt");
  bonus_countdown_txt_ = need<TextField>("BTN_bonus_connect/countdown_txt");
  my_timer_timeleft_reward = std::make_shared<Timer>(1000);
  my_timer_timeleft_reward->on_tick = [this] {
    onTimer_timeleft_reward_GIFT();
    onTimer_timeleft_reward_BONUS();
  };
  my_timer_timeleft_reward->start();
  onTimer_timeleft_reward_GIFT();
  onTimer_timeleft_reward_BONUS();
}

// ---- closing ----

bool POPUP_gameplay_selector::kill() {
  if (!begin_close()) return false;
  auto keep = self();
  cancel_after("PULSAR_CLOCK_particles_Luckyclover");
  for (DisplayObject* p : {piggy_button_, bonus_button_, collection_button_})
    if (p) p->visible = false;
  const double h = services().stage->stageHeight();
  if (logo_) tween(logo_->self(), slide_seconds, {.y = -logo_->height()}, Ease::QuartOut);
  for (DisplayObject* p : {band_, cash_box_, gift_button_})
    if (p) tween(p->self(), slide_seconds, {.y = h + p->height()}, Ease::QuartOut);
  if (background_) tween(background_->self(), darken_seconds, {.tint = TintTo{0x000000, 0.4}}, Ease::Linear);
  if (box_) tween(box_->self(), fade_seconds, {.alpha = 0}, Ease::QuartOut);
  // The removal is a call of its own, so it comes even if another tween takes over the box.
  after(fade_seconds, removal_tag, [this] { removeallchild(); });
  return true;
}

void POPUP_gameplay_selector::removeallchild() {
  auto keep = self();
  if (tournament_card_) tournament_card_->KILL_TIMER_TOURNAMENT_CARD();
  if (my_timer_timeleft_reward) {
    my_timer_timeleft_reward->stop();
    my_timer_timeleft_reward.reset();
  }
  begin_close();
  finish_close();
}

// The timer may outlive the parts when another close than `kill` ended the menu.
void POPUP_gameplay_selector::on_closed() {
  box_ = nullptr;
  logo_ = band_ = gift_button_ = collection_button_ = bonus_button_ = cash_box_ = settings_button_ = nullptr;
  avatar_widget_ = background_ = nullptr;
  tournament_button_ = clover_button_ = claim_badge_ = piggy_button_ = nullptr;
  tournament_card_ = nullptr;
  cash_txt_ = gift_countdown_txt_ = gift_info_txt_ = bonus_countdown_txt_ = nullptr;
}
