// The bar's buttons: DEAL/DRAW with the info-notice counter, the denomination, the coins per
// hand, the double-up offer, the lobby, and the buttons that open the screens around the table.
#include <cmath>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"

// Every tap or release is handled, also during the button's own bounce: the handler's guards
// (round step, drawing flag, credits) decide what it does.
void BOTTOM_HUD_Actionphase::on_button(const std::string& path, EventType type,
                                       void (BOTTOM_HUD_Actionphase::*handler)()) {
  DisplayObject* button = piece(path);
  if (!button) return;
  // One stored call serves both event kinds, so a handler behaves the same whether its button is
  // wired for a tap or a release.
  auto act = [this, handler] { (this->*handler)(); };
  if (type == EventType::Tap)
    on_tap(button, act);
  else
    on_release(button, act);
}

void BOTTOM_HUD_Actionphase::bounce(const std::string& path) {
  if (GAME_ROOT* r = root())
    if (DisplayObject* button = piece(path)) r->Bounce_motion_effect(button);
}

void BOTTOM_HUD_Actionphase::attach_buttons() {
  on_button("BTN_Deal", EventType::Tap, &BOTTOM_HUD_Actionphase::LaunchDeal);
  on_button("BTN_Bet_plus", EventType::Release, &BOTTOM_HUD_Actionphase::bet_plus);
  on_button("BTN_Bet_minus", EventType::Release, &BOTTOM_HUD_Actionphase::bet_minus);
  on_button("BTN_BET_MULTIPLIER", EventType::Release, &BOTTOM_HUD_Actionphase::bet_multiplier);
  on_button("BTN_Double_yes", EventType::Release, &BOTTOM_HUD_Actionphase::Double_process);
  on_button("BTN_Double_no", EventType::Release, &BOTTOM_HUD_Actionphase::Cancel_double);
  on_button("BTN_lobby_back", EventType::Release, &BOTTOM_HUD_Actionphase::launch_lobby);
  GAME_ROOT* r = root();
  // The handlers below capture the root rather than the bar, because they only open screens and
  // use none of the bar's own state.
  if (!r) return;
  // The screens around the table open at any moment, also during a hand.
  on_release(piece("BOX_CREDITS_IAP/BTN_IAP"), [r] {
    r->PlaySound_click_deal();
    r->CONSTRUCT_POPUP_IAP();
  });
  on_release(piece("BOX_CREDITS_IAP/BTN_IAP_JOKER"), [r] {
    r->PlaySound_click_deal();
    r->CONSTRUCT_POPUP_JOKER_IAP();
  });
  on_tap(piece("BTN_Settings"), [r] { r->Open_Setting_popup(); });
  on_tap(piece("BTN_Stat_Mission"), [r] { r->CONSTRUCT_Popup_Stats_mission(); });
}

// ---- DEAL / DRAW ----

void BOTTOM_HUD_Actionphase::LaunchDeal() {
  GAME_ROOT* r = root();
  if (!r) return;
  // Holds a reference to the bar for the whole handler: the steps after the root calls, down to
  // the dim checks and the counter, still use this object.
  auto keep = self();
  r->CALL_KILL_INFO_BOX_OVERLAY();
  // Step 1 accepts a new hand and step 2 accepts the draw. While cards are being drawn both are
  // false, so a tap starts nothing but still reaches the dim checks and the counter at the end.
  const bool ready = r->GLB_ROUND_STEP == 1 && !r->GLB_IS_DRAWING;
  const bool holding = r->GLB_ROUND_STEP == 2 && !r->GLB_IS_DRAWING;
  // The label names what the next tap will do, not the current one: a tap that deals sets "DRAW",
  // and a tap that draws sets "DEAL".
  auto accepted = [this, r](const char* label) {
    set_label("BTN_Deal/btn_deal_txt", label);
    r->PlaySound_click_deal();
    bounce("BTN_Deal");
    r->DISPLAY_MSG_INFO_RESULT("");
  };
  if (r->GLB_TOURNAMENT_GAME) {
    if (ready && r->GLB_END_OF_ROUND_TOURNAMENT) {
      r->CONSTRUCT_POPUP_TOURNAMENT_ROUND_TIME_UP();  // the round's time is over: no new hand
    } else if (ready) {
      // Credits equal to the cost still buy a hand: 100 credits at a cost of 100 leave 0, which
      // passes.
      if (r->GLB_CREDITS_TOURNAMENT - r->GLB_COST_DEAL_TOURNAMENT >= 0) {
        accepted("DRAW");
        r->PROCESS_LAUNCH_DEAL_TOURNAMENT();
      } else {
        r->CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT();
      }
    } else if (holding) {
      accepted("DEAL");
      r->PROCESS_LAUNCH_DEAL_TOURNAMENT();  // the step stays 2 until the drawn cards are shown
    }
  } else if (!r->GLB_DOUBLE_GAME) {
    // Cleared on every tap outside a tournament and a double-up, even one that is then refused for
    // lack of coins.
    r->GLB_BIG_HAND_DETECTED = false;
    r->GLB_VERY_BIG_HAND_DETECTED = false;
    if (ready) {
      // Fractions count: 49.5 at 25 with 2 coins is 1.98 credits, short of 2.
      if (r->GLB_CASH_AMOUNT / r->GLB_MISE_VALUE - r->GLB_BET_MULTIPLIER >= 0) {
        accepted("DRAW");
        r->Process_LaunchDeal();
      } else {
        r->Construct_POPUP_MISSING_COINS_INFO();
      }
    } else if (holding) {
      accepted("DEAL");
      r->Process_LaunchDeal();
      // Set after the launch call, which therefore starts with the step still at 2. Step 3 matches
      // neither condition above, so further taps cannot draw again.
      r->GLB_ROUND_STEP = 3;
    }
  }
  apply_all_dim_checks();
  run_info_counter();
}

void BOTTOM_HUD_Actionphase::run_info_counter() {
  GAME_ROOT* r = root();
  if (!r) return;
  // The notices are chosen by the count before it advances. The cycle has 14 values: 12 goes to
  // 13, and 13 goes back to 0. At 6 both the clover notice and the light sweep can come on the
  // same tap.
  const double c = r->GLB_COUNTER_INFO_FLASH;
  const bool clover_full = r->GLB_CLOVER_amount >= r->GLB_CLOVER_to_reach;
  if (clover_full && !r->GLB_TOURNAMENT_GAME && (c == 1 || c == 6 || c == 11)) r->CONSTRUCT_Popup_INFO_FLASH_Clover();
  if (c == 4 && r->GLB_PIGGY_TOTAL_AMOUNT >= r->GLB_PIGGY_MAX_REACH) r->CONSTRUCT_Popup_info_flash_piggy();
  if (c == 3 || c == 6) EFFECT_BEAMS_BORDER();
  // Anything outside 0..13 (a damaged value) starts the cycle again.
  r->GLB_COUNTER_INFO_FLASH = c >= 0 && c <= 12 ? std::floor(c) + 1 : 0;
}

// ---- denomination and coins ----

void BOTTOM_HUD_Actionphase::bet_plus() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (r->GLB_LUCKY_CLOVER_GAME) {
    r->CONSTRUCT_popup_info_bet_clover();
  } else if (!r->GLB_DOUBLE_GAME) {
    PROCESS_BET_PLUS();
  }
}

void BOTTOM_HUD_Actionphase::bet_minus() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (r->GLB_LUCKY_CLOVER_GAME) {
    r->CONSTRUCT_popup_info_bet_clover();
  } else if (!r->GLB_DOUBLE_GAME) {
    PROCESS_BET_MINUS();
  }
}

// Callers must have checked that the root exists and that mise_id + step is a valid index; nothing
// is checked here. The index, its copy in the root and the value change together, before the
// picture and the credits display that depend on them.
void BOTTOM_HUD_Actionphase::change_denomination(int32_t step) {
  GAME_ROOT* r = root();
  r->PlaySoundFX_dealing_cards();
  bounce(step > 0 ? "BTN_Bet_plus" : "BTN_Bet_minus");
  mise_id += step;
  r->GLB_MISE_ID = mise_id;
  r->GLB_MISE_VALUE = r->GLB_ARR_DICO_BET_VALUES[mise_id];
  LoadSprite_mise(r->GLB_MISE_VALUE);
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
}

void BOTTOM_HUD_Actionphase::PROCESS_BET_PLUS() {
  GAME_ROOT* r = root();
  if (!r) return;
  const auto count = static_cast<int64_t>(r->GLB_ARR_DICO_BET_VALUES.size());
  // With 5 values, index 4 is the last and does not move. Only the way up asks for more than 3
  // credits, so a player with few left can still step down.
  if (mise_id >= 0 && mise_id + 1 < count && r->GLB_ROUND_STEP == 1 && r->GLB_CREDITS > 3) change_denomination(1);
  CHECK_BET_PLUS_STATUS_TO_APPLY();
}

void BOTTOM_HUD_Actionphase::PROCESS_BET_MINUS() {
  GAME_ROOT* r = root();
  if (!r) return;
  const auto count = static_cast<int64_t>(r->GLB_ARR_DICO_BET_VALUES.size());
  // At index 0 the target would be -1 and nothing changes. An empty table gives a count of 0 and
  // also refuses the step.
  if (mise_id - 1 >= 0 && mise_id - 1 < count && r->GLB_ROUND_STEP == 1) change_denomination(-1);
  CHECK_BET_PLUS_STATUS_TO_APPLY();
}

void BOTTOM_HUD_Actionphase::bet_multiplier() {
  GAME_ROOT* r = root();
  if (!r || r->GLB_DOUBLE_GAME || r->GLB_ROUND_STEP != 1) return;
  r->PlaySound_click_deal();
  bounce("BTN_BET_MULTIPLIER");
  PROCESS_BET_MULTIPLIER_UPDATE();
}

// Setup runs this as well, so the click and the bounce belong to bet_multiplier and stay out of
// here.
void BOTTOM_HUD_Actionphase::PROCESS_BET_MULTIPLIER_UPDATE() {
  GAME_ROOT* r = root();
  if (!r || r->GLB_ROUND_STEP != 1) return;
  // A damaged value (NaN, out of range) starts again at 1.
  const double coins = r->GLB_BET_MULTIPLIER;
  // Counts 1 to 5 and wraps: 4 gives 5, 5 gives 1. A fraction is floored first, so 2.7 gives 3;
  // NaN fails both comparisons and gives 1.
  const double n = coins >= 0 && coins < 5 ? std::floor(coins) + 1 : 1;
  r->GLB_BET_MULTIPLIER = n;
  set_label("BTN_BET_MULTIPLIER/Bet_txt", "BET " + number_to_text(n));
  if (!r->GLB_TOURNAMENT_GAME) r->move_selected_bet_column(n);
}

// ---- double-up offer ----

void BOTTOM_HUD_Actionphase::Double_process() {
  GAME_ROOT* r = root();
  // Both answers to the offer share this guard. Accepting sets the drawing flag and step 1 before
  // the launch, so a second release on either button returns here.
  if (!r || !r->GLB_DOUBLE_GAME || r->GLB_DOUBLEGAME_STEP != 0 || r->GLB_IS_DRAWING) return;
  r->PlaySound_click_deal();
  r->DISPLAY_MSG_INFO_RESULT("SELECT HIGHER CARD");
  r->GLB_CARD_FLIPED = false;
  r->GLB_IS_DRAWING = true;
  r->GLB_DOUBLEGAME_STEP = 1;
  r->LAUNCH_DOUBLE_PHASE();
  CHECK_BTN_DOUBLEUP_STATUS_TO_APPLY();
}

void BOTTOM_HUD_Actionphase::Cancel_double() {
  GAME_ROOT* r = root();
  if (!r || !r->GLB_DOUBLE_GAME || r->GLB_DOUBLEGAME_STEP != 0 || r->GLB_IS_DRAWING) return;
  // The gain in credits, before the denomination: a gain of 20 with 5 coins is 100 and gets the
  // confetti, while 25 with 2 coins is exactly 50 and gets the small sound.
  const double gain_credits = r->GLB_LAST_GAIN * r->GLB_BET_MULTIPLIER;
  if (gain_credits > 50) {
    r->PlaySoundFX_reward_coin();
    r->Emit_topping_confetti_velvo_fx(0, 0);
    r->EMIT_PARTICLE_COIN_CONFETTI(0, 0);
  } else {
    r->PlaySound_little_coin_collect();
  }
  if (r->GLB_CURRENT_COIN_GAIN > 1000 && r->GLB_CURRENT_COIN_GAIN < 3000 && r->count_reminder_rateme > 10 &&
      !r->GLB_RATEBOX_STATUS) {
    r->GAIN_Rate_me = to_int32(static_cast<double>(r->GLB_CURRENT_COIN_GAIN));
    r->CONSTRUCT_POPUP_Rateme();
    // Restarting the count means the next rating prompt again needs more than 10.
    r->count_reminder_rateme = 0;
  }
  // Credits become money here: 100 credits at 25 add 2500 to the earnings statistic. A result that
  // is not finite leaves the total as it was.
  const double earned = gain_credits * r->GLB_MISE_VALUE;
  if (std::isfinite(earned)) r->GLB_STAT_TOTAL_COIN_EARNED = to_int64(r->GLB_STAT_TOTAL_COIN_EARNED + earned);
  r->GLB_WIN_DOUBLE_TOTAL = add_int32(r->GLB_WIN_DOUBLE_TOTAL, 1);
  Reboot_buttons_Show();
}

// ---- lobby ----

void BOTTOM_HUD_Actionphase::launch_lobby() {
  GAME_ROOT* r = root();
  if (!r || r->GLB_GAMEPHASE_LAUNCHED) return;
  if (r->GLB_TOURNAMENT_GAME) {
    // In a tournament the player is asked first, and the table and this bar stay as they are.
    r->CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA();
    return;
  }
  r->REMOVEALL_TABLE_INFO_REWARDS();
  // Kept last because the bar is closed by this call; a step added after it must not use the bar's
  // members.
  r->MAIN_MENU_LAUNCHER();  // closes this bar
}
