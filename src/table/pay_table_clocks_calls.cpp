// The two mode clocks of the pay table belong to the modes (their classes derive from
// PayTableClock); until the modes build them, the table shows the clocks' artwork alone (the
// clover clock is built in src/modes/clover_game_calls.cpp).
#include "core/game_root.h"
#include "platform/services.h"

DisplayPtr GAME_ROOT::create_tournament_game_clock() {
  return services().symbols.create("Tournament_game_block_clock");
}
