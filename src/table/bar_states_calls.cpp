// The bar's button looks after a reveal.
#include "core/game_root.h"

// When "bottom_HUD_Actionphase" exists: its CHECK_BET_PLUS_STATUS_TO_APPLY,
// CHECK_BET_MINUS_STATUS_TO_APPLY, CHECK_BET_MULTIPLIER_STATUS_TO_APPLY, CHECK_DEAL_STATUS_TO_APPLY and
// CHECK_BTN_HOME_STATUS_TO_APPLY, in this order (lands with the bar's buttons).
void GAME_ROOT::apply_bar_button_states() {}
