/*
 * Runs the clover game's countdown as a chain of delayed calls in which each tick schedules the
 * next. A tick works out the end from the root's start date and limit, shows the time left, and
 * blinks near the end. Past the end it sets the root's end flag and waits for the hand to finish
 * before opening the time-up screen, which stops the chain. An extension restarts it; a kill ends
 * it for good.
 */
#include "modes/clover_game_block_clock.h"

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {
const char* const tick_tag = "REFRESH_COUNT_DOWN_CLOVER_GAME";
constexpr double tick_seconds = 1;
constexpr double in_play_retry_seconds = 0.1;  // a hand still in play is looked at again soon
constexpr int32_t blink_from_end = 30;         // seconds before the end of a run
constexpr double blink_seconds = 0.5;
}  // namespace

Clover_game_block_clock::Clover_game_block_clock() {
  if (services().symbols.has("Clover_game_block_clock"))
    services().symbols.build_into(*this, "Clover_game_block_clock");
  name = "clover_game_block_clock";
  mouseEnabled = false;
  mouseChildren = false;
}

void Clover_game_block_clock::setup() {
  timer_txt = need_part<TextField>(*this, class_name(), "timer_txt");
  timeleft_txt = "";
  count_tictac = 0;
  REFRESH_COUNT_DOWN_CLOVER_GAME();
}

void Clover_game_block_clock::show(const std::string& text) {
  timeleft_txt = text;
  if (timer_txt) timer_txt->text(text);
}

void Clover_game_block_clock::REFRESH_COUNT_DOWN_CLOVER_GAME() {
  GAME_ROOT* r = game_root();
  if (!r || killed_) return;
  const Date now;
  if (!r->GLB_END_OF_CLOVER_GAME) {
    // The end of the run to the whole second: the start's milliseconds are dropped.
    Date start = r->GLB_Date_Clover_Game_Start;
    // A start at 12:00:00.750 with a limit of 5 minutes ends at 12:05:00.000.
    start.setMilliseconds(0);
    date_expire_formated = Date(start.getTime() + r->GLB_TIME_LIMIT_CLOVER * 60000.0);
    show(r->getmin_sec_BetweenDates(now, date_expire_formated));
  }
  // The flag keeps this branch taken on retries, when the end date is no longer recomputed.
  if (now.getTime() > date_expire_formated.getTime() || r->GLB_END_OF_CLOVER_GAME) {
    show("00:00");
    r->GLB_END_OF_CLOVER_GAME = true;
    // A blink may have left the clock faded, so it is stopped and 00:00 is shown at full opacity.
    kill_tweens_of(this);
    alpha = 1;
    if (!r->GLB_GAMEPHASE_LAUNCHED) {
      cancel_tick();
      r->CONSTRUCT_popup_Time_up_clover();
    } else {
      next_tick(in_play_retry_seconds);
    }
    return;
  }
  ++count_tictac;
  // Counts ticks, not clock time: with a limit of 5 minutes the threshold is 270, so blinking
  // starts at tick 271.
  if (count_tictac > r->GLB_TIME_LIMIT_CLOVER * 60 - blink_from_end) COUNTER_BLINK();
  next_tick(tick_seconds);
}

void Clover_game_block_clock::COUNTER_BLINK() {
  if (killed_) return;
  // Each blink starts again from full opacity and fades out in half a second, so the text stays
  // hidden until the next tick.
  kill_tweens_of(this);
  alpha = 1;
  tween(self(), blink_seconds, {.alpha = 0}, Ease::QuartIn);
}

// Only a run that has ended is extended, so a second request (a repeated reward) adds nothing.
void Clover_game_block_clock::TIME_EXTENDED_LAUNCH() {
  GAME_ROOT* r = game_root();
  if (!r || killed_ || !r->GLB_END_OF_CLOVER_GAME) return;
  r->GLB_END_OF_CLOVER_GAME = false;
  r->GLB_TIME_LIMIT_CLOVER = to_int32(r->GLB_TIME_EXTENDED_ADS_CLOVER);
  r->GLB_Date_Clover_Game_Start = Date();
  // Without this reset the old count would make the new run blink too early.
  count_tictac = 0;
  next_tick(tick_seconds);
}

void Clover_game_block_clock::KILL() {
  // Set first and never cleared: later ticks, blinks and extensions all return early.
  killed_ = true;
  cancel_tick();
  kill_tweens_of(this);
}

void Clover_game_block_clock::next_tick(double seconds) {
  cancel_tick();
  delayed_call(
      seconds, [this] { REFRESH_COUNT_DOWN_CLOVER_GAME(); }, weak_from_this(), tick_tag);
}

void Clover_game_block_clock::cancel_tick() {
  // Cancels by owner and tag, so this clock's other delayed calls, if tagged differently, are not
  // matched.
  services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this), tick_tag);
}
