// The gift box, the connection bonus and the daily game unlock, with their stores.
#include "core/game_root.h"

// Reads "SO_DELUXE_OFFER", creating it at the first start (lands with the bonus timers).
void GAME_ROOT::SO_CHECK_DELUXE_COIN_OFFER() {}

// Reads "SO_CONNEC_BONUS_OFFER" (lands with the bonus timers).
void GAME_ROOT::SO_CHECK_LOAD_CONNEXION_BONUS_INFOS() {}

// The connection bonus's readiness (lands with the bonus timers).
void GAME_ROOT::CHECK_DATE_LAST_CONNEXION_BONUS() {}

// The daily game-unlock step (lands with the bonus timers).
void GAME_ROOT::CHECK_DATE_LAST_DAILY_UNLOCK_GAME() {}

// Saves the connection-bonus and unlock state to "SO_CONNEC_BONUS_OFFER" (lands with the bonus timers).
void GAME_ROOT::SAVE_LAST_CONNEXION_BONUS_INFOS() {}
