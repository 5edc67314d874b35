#pragma once
// What the pay table asks of the mode clocks it holds ("clover_game_block_clock",
// "tournament_game_block_clock"): the clock classes of the two modes derive from it, and the
// table's teardown stops the clover clock through KILL.
class PayTableClock {
public:
  virtual ~PayTableClock() = default;
  virtual void KILL() = 0;  // stops the clock's updates and blinking
};
