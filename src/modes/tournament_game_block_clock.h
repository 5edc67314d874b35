#pragma once
// The round clock "tournament_game_block_clock" beside the tournament pay table: the round's time
// left as mm:ss, blinking in its last 30 steps, and the tournament score. At 00:00 it ends the
// round's time and opens the time-up screen once no hand is in play.
#include <string>

#include "platform/display.h"
#include "table/pay_table_clock.h"

class GAME_ROOT;
class TextField;

class Tournament_game_block_clock : public MovieClip, public PayTableClock {
public:
  Tournament_game_block_clock();
  std::string class_name() const override { return "Tournament_game_block_clock"; }
  void setup() override;
  void REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
  void COUNTER_BLINK();
  void KILL() override;

private:
  GAME_ROOT* root() const;
  void next_step(double seconds);
  int32_t ticks_ = 0;
  bool killed_ = false;
  TextField* timer_txt_ = nullptr;  // written every second, looked up with the art
};
