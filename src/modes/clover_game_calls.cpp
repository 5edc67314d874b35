// What the play screen and the ads ask of the lucky-clover game: its clock in the pay table and
// the extension of a run that has ended.
#include <memory>

#include "core/game_root.h"
#include "modes/clover_game_block_clock.h"
#include "ui/parts.h"

DisplayPtr GAME_ROOT::create_clover_game_clock() { return std::make_shared<Clover_game_block_clock>(); }

// Without a clock on the table (the game already left) nothing happens.
void GAME_ROOT::CALL_TIME_EXTENDED_CLOVER_GAME() {
  if (!container_table_info_gain) return;
  if (auto* clock = optional_part<Clover_game_block_clock>(*container_table_info_gain, "clover_game_block_clock"))
    clock->TIME_EXTENDED_LAUNCH();
}
