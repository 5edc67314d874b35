// The results of the lucky-clover game and the tournament on the root.
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"

// A lucky-clover hand: the Jacks-or-Better chain on the clover table, announced on the dealt
// hand and paid or booked on the final one (a loss still feeds the jackpot at denomination 1).
void GAME_ROOT::RESULTS_GAMEPLAY_LUCKY_CLOVER(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, engine::ResultsFamily::RESULTS_GAMEPLAY_LUCKY_CLOVER);
}

// The row is paid whatever the coins (a royal flush never takes the jackpot here); the wallet
// books the pay on the game's gain. No clover dose and no star.
void GAME_ROOT::pay_lucky_clover_win(double pay, int32_t row) {
  GLB_WIN_HANDS_TOTAL = add_int32(GLB_WIN_HANDS_TOTAL, 1);
  USER_GET_GAINS(pay);
  PlaySound_wind_double();
  GLB_WIN_HAND = true;
  CONSTRUCTOR_Bar_Result_Highlight(row);
  const Stage& st = *services().stage;
  EMIT_PARTICLE_CASH_ADD(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
}
