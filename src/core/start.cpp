/*
 * Hands the root straight to BOOT_GAME_ROOT and keeps no state.
 */
#include "core/start.h"

#include "core/game_root.h"

void start_game(GAME_ROOT& root) { root.BOOT_GAME_ROOT(); }
