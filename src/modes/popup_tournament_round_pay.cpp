// The round pre-screen and the round-complete screen.
#include "modes/popup_tournament_round_pay.h"

#include "core/game_root.h"
#include "modes/tournament_rules.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

namespace {

// Sells a tournament round on two screens that share one base. The constructor looks up the figure
// and the buttons, each setup() places and fills the box, and both pay buttons end in
// Call_Pay_joker(), which settles the price, counts the round, starts it and closes. The price
// text and the charge are worked out from the same round count and pricing on the root.
void set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

}  // namespace

TournamentPayScreen::TournamentPayScreen(std::string class_name, bool first_round_free)
    : Screen(class_name, class_name), first_round_free_(first_round_free) {
  figure_ = need("girl_character");
  pay_button_ = need("UI_box/BTN_pay");
  close_button_ = need("UI_box/Btn_close_ok");
}

// These pointers do not own the parts, so they are cleared to make later null checks skip them.
void TournamentPayScreen::on_closed() { figure_ = pay_button_ = close_button_ = nullptr; }

void TournamentPayScreen::lay_out_figure() {
  if (figure_) {
    figure_->scaleX = figure_->scaleY = device_ratio();
    figure_->x = 0;
    figure_->y = services().stage->stageHeight();
  }
}

// The box's current y is taken as the target, so layout_box() must have run before this.
void TournamentPayScreen::slide_box_in(double from_y, double seconds) {
  DisplayObject* box = need("UI_box");
  if (!box) return;
  const double to = box->y;
  box->y = from_y;
  tween(box->self(), seconds, {.y = to}, Ease::QuartOut);
}

void TournamentPayScreen::on_closing() {
  if (figure_) figure_->visible = false;
}

void TournamentPayScreen::Call_Pay_joker() {
  GAME_ROOT* r = root();
  if (!r || paid_ || closing()) return;
  const int32_t rounds = r->GLB_ROUND_AMOUNT_TOURNAMENT;
  // The free round takes no cash and sets the count to 1, so the next one is charged. The
  // round-complete screen passes false and charges even at a count of 0.
  if (first_round_free_ && rounds == 0) {
    r->GLB_ROUND_AMOUNT_TOURNAMENT = 1;
  } else {
    const auto price = static_cast<double>(tournament::round_price(rounds, r->GLB_PRICING_ROUND_TOURNAMENT));
    // Exact cash is enough: 500 less 500 is 0 and passes. The negated form also refuses a NaN,
    // which a plain "< 0" test would let through.
    if (!(r->GLB_CASH_AMOUNT - price >= 0)) {
      r->Construct_POPUP_MISSING_COINS_INFO();
      // paid_ is still false here, so the player can get coins and tap again.
      return;
    }
    r->GLB_CASH_AMOUNT -= price;
    r->GLB_ROUND_AMOUNT_TOURNAMENT = rounds + 1;
    r->REFRESH_CASH_AMOUNT_DISPLAY();
    r->REFRESH_CREDITS_AMOUNT_DISPLAY();
    r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  }
  paid_ = true;
  r->start_tournament_round();
  close();
}

void POPUP_Tournament_round_pre_screen::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  layout_backdrop(0.6);
  DisplayObject* box = layout_box();
  lay_out_figure();
  if (box) slide_box_in(services().stage->stageHeight() + box->height() / 2, 0.5);
  // Uses the same test as the free case in Call_Pay_joker(), so the sign and the charge must
  // change together.
  if (DisplayObject* free = need("UI_box/free_vignette")) free->visible = r->GLB_ROUND_AMOUNT_TOURNAMENT == 0;
  set_text(need<TextField>("UI_box/tf_credits_txt"), std::to_string(r->GLB_START_CREDITS_TOURNAMENT));
  set_text(need<TextField>("UI_box/tf_duration_txt"), std::to_string(r->GLB_TIME_LIMIT_ROUND_TOURNAMENT) + " min");
  set_text(need<TextField>("UI_box/tf_price_round_txt"),
           tournament::round_price_text(r->GLB_ROUND_AMOUNT_TOURNAMENT, r->GLB_PRICING_ROUND_TOURNAMENT));
  on_tap(
      close_button_, [this] { kill(); }, Feedback::Bounce);
  on_tap(
      pay_button_, [this] { Call_Pay_joker(); }, Feedback::Bounce);
}

void POPUP_Round_tournament_complete::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  layout_backdrop(0.6);
  DisplayObject* box = layout_box();
  lay_out_figure();
  r->SEND_AMPLITUDE_TOURNAMENT_DATA();
  r->SHOW_AD_BANNER_NOW();
  r->GLB_TOURNAMENT_RANK_PLAYER = r->GET_PLAYER_TOURNAMENT_RANK();
  set_text(need<TextField>("UI_box/tf_score_txt"), std::to_string(r->GLB_TOURNAMENT_SCORE_PLAYER));
  set_text(need<TextField>("UI_box/tf_rank_txt"), "# " + std::to_string(r->GLB_TOURNAMENT_RANK_PLAYER));
  set_text(need<TextField>("UI_box/tf_pricing_txt"),
           tournament::round_price_text(r->GLB_ROUND_AMOUNT_TOURNAMENT, r->GLB_PRICING_ROUND_TOURNAMENT));
  // Comes in from above: a box 600 high starts at -300, its bottom edge on the stage's top.
  if (box) slide_box_in(-box->height() / 2, 1);
  on_tap(
      close_button_, [this] { call_kill(); }, Feedback::Bounce);
  DisplayObject* pay = pay_button_;
  // The resting scale is read once, before any press, so a tap during a running press effect does
  // not take a half-shrunk size as normal.
  const double rest = pay ? pay->scaleX : 1;
  on_tap(pay, [this, pay, rest] {
    press_feedback(pay, rest, rest, 0.5, 0.3);
    Call_Pay_joker();
  });
}

void POPUP_Round_tournament_complete::on_closing() {
  // The base hides the figure, so this override has to call it as well as hide the banner.
  TournamentPayScreen::on_closing();
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
}
