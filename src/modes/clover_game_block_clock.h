#pragma once
// The lucky-clover game's clock "clover_game_block_clock" in the pay table's right-hand block:
// the time left of the current run as mm:ss, one tick a second, blinking in the last 30 s; at
// 00:00 it ends the run and opens the time-up screen once no hand is in play.
#include <cstdint>
#include <string>

#include "platform/date.h"
#include "platform/display.h"
#include "platform/text.h"
#include "table/pay_table_clock.h"

class Clover_game_block_clock : public MovieClip, public PayTableClock {
public:
  Clover_game_block_clock();
  std::string class_name() const override { return "Clover_game_block_clock"; }
  void setup() override;

  void REFRESH_COUNT_DOWN_CLOVER_GAME();  // one tick
  void TIME_EXTENDED_LAUNCH();            // a new run of the extension's minutes
  void COUNTER_BLINK();
  void KILL() override;  // cancels the pending tick and the blink; nothing runs after it

  TextField* timer_txt = nullptr;
  Date date_expire_formated{0.0};
  std::string timeleft_txt;
  int32_t count_tictac = 0;

private:
  // The one pending tick: any earlier one is cancelled first, so a single chain runs.
  void next_tick(double seconds);
  void cancel_tick();
  void show(const std::string& text);
  bool killed_ = false;
};
