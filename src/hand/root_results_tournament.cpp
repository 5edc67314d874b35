// The results of a tournament round on the root: the classic chain on the tournament table; a
// win adds its row's amount once to the round credits and to the tournament score. No jackpot,
// no clover dose, no star and no big-hand flag.
#include "core/game_root.h"
#include "platform/numbers.h"

void GAME_ROOT::RESULTS_GAMEPLAY_TOURNAMENT(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, engine::ResultsFamily::RESULTS_GAMEPLAY_TOURNAMENT);
}

void GAME_ROOT::pay_tournament_win(double pay, int32_t row) {
  USER_GET_GAINS_TOURNAMENT(pay);
  PlaySound_wind_double();
  GLB_WIN_HAND = true;
  GLB_WIN_HANDS_TOTAL = add_int32(GLB_WIN_HANDS_TOTAL, 1);
  CONSTRUCTOR_Bar_Result_Highlight(row);
}
