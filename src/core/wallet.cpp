// The wallet: the stake of a deal, the pay of a win, the progressive jackpot and the clover
// and piggy doses, booked on the root by the money rules.
#include <cmath>

#include "core/game_root.h"
#include "core/money_rules.h"
#include "core/stores_names.h"
#include "platform/numbers.h"

namespace {

constexpr double JACKPOT_RESTART = 55200;

}  // namespace

void GAME_ROOT::apply_clover_denomination() {
  if (GLB_LUCKY_CLOVER_GAME) GLB_MISE_VALUE = 1;
}

void GAME_ROOT::USER_PAY_TO_DEAL() {
  apply_clover_denomination();
  if (static_cast<double>(GLB_recorded_max_bankroll) < GLB_CASH_AMOUNT) {
    GLB_recorded_max_bankroll = to_int64(GLB_CASH_AMOUNT);
  }
  const money::Booking booked = money::stake(GLB_CASH_AMOUNT, GLB_MISE_VALUE, GLB_BET_MULTIPLIER);
  GLB_CREDITS = booked.credits;
  GLB_CASH_AMOUNT = booked.cash;
  REFRESH_CASH_AMOUNT_DISPLAY();
  REFRESH_CREDITS_AMOUNT_DISPLAY();
}

void GAME_ROOT::CASINO_GIVE_A_BIT_OF_PIGGY_COIN() {
  GLB_PIGGY_TOTAL_AMOUNT = money::dosed(GLB_PIGGY_TOTAL_AMOUNT, GLB_PIGGY_DOSE, GLB_PIGGY_MAX_REACH);
  REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
}

void GAME_ROOT::COUNTER_CLOVER_ROUND_TOTAL_GAIN(double pay) {
  GLB_Clover_round_total_gain = to_int32(GLB_Clover_round_total_gain + pay * GLB_BET_MULTIPLIER);
}

void GAME_ROOT::USER_GET_GAINS(double pay) {
  apply_clover_denomination();
  if (GLB_LUCKY_CLOVER_GAME) COUNTER_CLOVER_ROUND_TOTAL_GAIN(pay);
  const money::Booking booked = money::gain(GLB_CASH_AMOUNT, GLB_MISE_VALUE, GLB_BET_MULTIPLIER, pay);
  GLB_CREDITS = booked.credits;
  GLB_CASH_AMOUNT = booked.cash;
  GLB_CURRENT_COIN_GAIN = money::coin_gain(pay, GLB_BET_MULTIPLIER, GLB_MISE_VALUE);
  REFRESH_CASH_AMOUNT_DISPLAY();
  REFRESH_CREDITS_AMOUNT_DISPLAY();
  GLB_LAST_GAIN = pay;
  DISPLAY_MSG_INFO_WIN("WIN " + number_to_text(pay * GLB_BET_MULTIPLIER));
  GLB_X_DOUBLE = 1;
  CONSTRUCT_BLOCK_notif_coin_win(GLB_CURRENT_COIN_GAIN);
}

// The last win, the double-up level and the coin band stay as they were.
void GAME_ROOT::USER_GET_GAINS_JACKPOT() {
  apply_clover_denomination();
  GLB_CASH_AMOUNT += GLB_JACKPOT_AMOUNT;
  GLB_CREDITS = GLB_CASH_AMOUNT / GLB_MISE_VALUE;
  GLB_JACKPOT_AMOUNT = JACKPOT_RESTART;
  REFRESH_CASH_AMOUNT_DISPLAY();
  REFRESH_CREDITS_AMOUNT_DISPLAY();
  REFRESH_JACKPOT_AMOUNT_DISPLAY();
  DISPLAY_MSG_INFO_WIN("JACKPOT!");
}

// 1 % of the stake, fractions of a hundredth kept.
void GAME_ROOT::CASINO_GIVE_A_BIT_TO_JACKPOT() {
  apply_clover_denomination();
  GLB_JACKPOT_AMOUNT += money::jackpot_share(GLB_BET_MULTIPLIER, GLB_MISE_VALUE);
  REFRESH_JACKPOT_AMOUNT_DISPLAY();
}

void GAME_ROOT::CASINO_GIVE_A_BIT_OF_CLOVER() {
  if (GLB_LUCKY_CLOVER_GAME) return;
  GLB_CLOVER_amount = money::dosed(GLB_CLOVER_amount, GLB_CLOVER_DOSE, GLB_CLOVER_to_reach);
  REFRESH_CLOVER_AMOUNT_RIZUZOR_GAUGE();
}

// A claim that pays cash writes the core values inside its own commit, so the claim is never
// kept without its cash nor the cash without its claim.
void GAME_ROOT::save_claimed_cash() {
  if (store_in_hand(store_names::core_values)) SO_SAVE_RIZUZOR_VALUES();
}
