// The three round-end screens: ask-quit, out of credit and time up.
#include "modes/popup_tournament_round_end.h"

#include "core/game_root.h"
#include "platform/services.h"

// Runs the three round-end screens from one base: setup() shows the banner, slides the box up and
// lets the subclass attach its buttons through wire_buttons(). The quit and OK buttons go to the
// root's end_tournament_round(), which closes these screens itself, while the continue button only
// closes its own.
void TournamentRoundEndScreen::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  layout_backdrop(0.6);
  r->SHOW_AD_BANNER_NOW();
  if (DisplayObject* box = layout_box()) {
    const double to = box->y;
    box->y = services().stage->stageHeight() + box->height() / 2;
    tween(box->self(), 0.8, {.y = to}, Ease::BackOut);
  }
  wire_buttons();
}

void TournamentRoundEndScreen::call_quit_tournament() {
  // Ending the round closes this screen, so a second tap during that close must not end it again.
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->end_tournament_round();
}

void TournamentRoundEndScreen::on_closing() {
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
}

void TournamentRoundEndScreen::on_closed() {
  if (GAME_ROOT* r = game_root()) r->GLB_POPUP_GIFT_INFO = false;
}

void POPUP_double_check_end_round_tourna::wire_buttons() {
  on_tap(
      need("UI_box/btn_quit"), [this] { call_quit_tournament(); }, Feedback::Bounce);
  on_tap(
      need("UI_box/BTN_continue"), [this] { call_continue_tournament(); }, Feedback::Bounce);
}

void TournamentRoundEndScreen::quit_on_ok() {
  on_tap(
      need("UI_box/btn_ok"), [this] { call_quit_tournament(); }, Feedback::Bounce);
}

void POPUP_tournament_out_of_credit::wire_buttons() { quit_on_ok(); }

void POPUP_tournament_round_time_up::wire_buttons() { quit_on_ok(); }
