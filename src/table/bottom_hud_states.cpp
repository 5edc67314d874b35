// The bar's two button sets (betting, double-up offer) and the dimmed looks by round step.
#include "core/game_root.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"

namespace {
constexpr uint32_t dim_colour = 0x000000;
constexpr double dim_strength = 0.6;
}  // namespace

// Reads the look back from the colour transform, so any tint on the button counts as dimmed, not
// just the one set_dimmed applies.
bool BOTTOM_HUD_Actionphase::is_dimmed(const DisplayObject& button) { return !button.colorTransform.identity(); }

// Immediate, with no fade: the look follows the state at once.
void BOTTOM_HUD_Actionphase::set_dimmed(const std::string& path, bool dimmed) {
  // Replaces the whole transform. Undimming therefore also wipes any other colour effect the
  // button carried.
  if (DisplayObject* button = piece(path))
    button->colorTransform = dimmed ? ColorTransform::tint(dim_colour, dim_strength) : ColorTransform{};
}

void BOTTOM_HUD_Actionphase::CHECK_DEAL_STATUS_TO_APPLY() {
  // Step 2 leaves the button lit because the same button then draws; it is dimmed at step 3 and
  // while cards are moving.
  if (GAME_ROOT* r = root()) set_dimmed("BTN_Deal", r->GLB_ROUND_STEP == 3 || r->GLB_IS_DRAWING);
}

void BOTTOM_HUD_Actionphase::CHECK_BET_PLUS_STATUS_TO_APPLY() {
  // At round step 1, 2 credits dim the button and 3 leave it lit; from step 2 on it is dimmed
  // whatever the credits.
  if (GAME_ROOT* r = root()) set_dimmed("BTN_Bet_plus", r->GLB_CREDITS < 3 || r->GLB_ROUND_STEP >= 2);
}

void BOTTOM_HUD_Actionphase::CHECK_BET_MINUS_STATUS_TO_APPLY() {
  if (GAME_ROOT* r = root()) set_dimmed("BTN_Bet_minus", r->GLB_ROUND_STEP >= 2);
}

void BOTTOM_HUD_Actionphase::CHECK_BET_MULTIPLIER_STATUS_TO_APPLY() {
  if (GAME_ROOT* r = root()) set_dimmed("BTN_BET_MULTIPLIER", r->GLB_ROUND_STEP >= 2);
}

void BOTTOM_HUD_Actionphase::CHECK_BTN_DOUBLEUP_STATUS_TO_APPLY() {
  GAME_ROOT* r = root();
  if (!r) return;
  // The step is 0 while the offer waits for an answer, so both buttons darken together once it has
  // been accepted.
  set_dimmed("BTN_Double_yes", r->GLB_DOUBLEGAME_STEP >= 1);
  set_dimmed("BTN_Double_no", r->GLB_DOUBLEGAME_STEP >= 1);
}

void BOTTOM_HUD_Actionphase::CHECK_BTN_HOME_STATUS_TO_APPLY() {
  if (GAME_ROOT* r = root()) set_dimmed("BTN_lobby_back", r->GLB_GAMEPHASE_LAUNCHED);
}

void BOTTOM_HUD_Actionphase::apply_all_dim_checks() {
  CHECK_DEAL_STATUS_TO_APPLY();
  CHECK_BET_PLUS_STATUS_TO_APPLY();
  CHECK_BET_MINUS_STATUS_TO_APPLY();
  CHECK_BET_MULTIPLIER_STATUS_TO_APPLY();
  CHECK_BTN_DOUBLEUP_STATUS_TO_APPLY();
  CHECK_BTN_HOME_STATUS_TO_APPLY();
}

// A tournament bar never shows the offer.
void BOTTOM_HUD_Actionphase::Show_double_proposal() {
  GAME_ROOT* r = root();
  if (!r || r->GLB_TOURNAMENT_GAME) return;
  r->PlaySound_double_proposal();
  // From here the flag makes the deal and bet handlers ignore presses and lets the two offer
  // buttons act. The double-up step is not reset here: it has to be 0 already, as
  // Reboot_buttons_Show leaves it, or the offer appears dimmed and refuses both answers.
  r->GLB_DOUBLE_GAME = true;
  for (const char* name : {"BTN_Deal", "BTN_BET_MULTIPLIER", "BTN_Bet_minus", "BTN_Bet_plus"}) set_visible(name, false);
  set_visible("BTN_Double_yes", true);
  set_visible("BTN_Double_no", true);
  CHECK_BTN_DOUBLEUP_STATUS_TO_APPLY();
}

void BOTTOM_HUD_Actionphase::Reboot_buttons_Show() {
  GAME_ROOT* r = root();
  if (!r) return;
  // The three fields are reset before the dim checks at the end, which read them. In the other
  // order the offer and lobby buttons would keep the look of the finished hand.
  r->GLB_DOUBLE_GAME = false;
  r->GLB_DOUBLEGAME_STEP = 0;
  r->GLB_GAMEPHASE_LAUNCHED = false;
  set_visible("BTN_Deal", true);
  // What a tournament layout hid stays hidden.
  if (!r->GLB_TOURNAMENT_GAME)
    for (const char* name : {"BTN_BET_MULTIPLIER", "BTN_Bet_minus", "BTN_Bet_plus"}) set_visible(name, true);
  set_visible("BTN_Double_yes", false);
  set_visible("BTN_Double_no", false);
  apply_all_dim_checks();
}

// ---- root side ----

void GAME_ROOT::apply_bar_button_states() {
  // Finds the bar from the root and does nothing when none is open. The offer's two buttons are
  // not among these checks; their look is refreshed where the offer itself changes.
  auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*this);
  if (!bar) return;
  bar->CHECK_BET_PLUS_STATUS_TO_APPLY();
  bar->CHECK_BET_MINUS_STATUS_TO_APPLY();
  bar->CHECK_BET_MULTIPLIER_STATUS_TO_APPLY();
  bar->CHECK_DEAL_STATUS_TO_APPLY();
  bar->CHECK_BTN_HOME_STATUS_TO_APPLY();
}
