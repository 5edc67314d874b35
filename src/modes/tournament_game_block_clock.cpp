// The tournament round's clock on the pay table.
#include "modes/tournament_game_block_clock.h"

#include "core/game_root.h"
#include "modes/popup_tournament_round_end.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {
const char* const STEP = "REFRESH_COUNT_DOWN_TOURNAMENT_GAME";
// Counted in steps, not read from the clock: 12 * 60 - 30 is 690, so the first blink falls on step
// 691.
constexpr int32_t blink_after_ticks = 12 * 60 - 30;
constexpr double blink_seconds = 0.5;
}  // namespace

Tournament_game_block_clock::Tournament_game_block_clock() {
  services().symbols.build_into(*this, "Tournament_game_block_clock");
  timer_txt_ = need_part<TextField>(*this, class_name(), "timer_txt");
}

GAME_ROOT* Tournament_game_block_clock::root() const {
  for (Sprite* p = parent(); p; p = p->parent())
    if (auto* r = dynamic_cast<GAME_ROOT*>(p)) return r;
  return game_root();
}

void Tournament_game_block_clock::setup() {
  GAME_ROOT* r = root();
  if (!r || killed_) return;
  ticks_ = 0;
  REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
  if (auto* score = need_part<TextField>(*this, class_name(), "score_txt"))
    score->text(std::to_string(r->GLB_TOURNAMENT_SCORE_PLAYER));
}

void Tournament_game_block_clock::next_step(double seconds) {
  services().scheduler.delayed_call(
      seconds, [this] { REFRESH_COUNT_DOWN_TOURNAMENT_GAME(); }, weak_from_this(), STEP);
}

void Tournament_game_block_clock::REFRESH_COUNT_DOWN_TOURNAMENT_GAME() {
  GAME_ROOT* r = root();
  if (!r || killed_) return;
  TextField* timer = timer_txt_;
  const Date now;
  const Date end(r->GLB_DATE_TOURNAMENT_ROUND_START.getTime() + r->GLB_TIME_LIMIT_ROUND_TOURNAMENT * 60000.0);
  if (!r->GLB_END_OF_ROUND_TOURNAMENT && timer) timer->text(r->getmin_sec_BetweenDates(now, end));
  if (now.getTime() > end.getTime() || r->GLB_END_OF_ROUND_TOURNAMENT) {
    if (timer) timer->text("00:00");
    r->GLB_END_OF_ROUND_TOURNAMENT = true;
    kill_tweens_of(this);
    alpha = 1;
    // The hand in play is played to its end (its win counts) before the time-up screen.
    if (r->GLB_GAMEPHASE_LAUNCHED) {
      next_step(0.1);
      return;
    }
    // A leave-the-round screen over the table keeps the time-up screen out; the clock checks
    // again until it can open, so a CONTINUE never returns to a round without an end.
    r->CONSTRUCT_POPUP_TOURNAMENT_ROUND_TIME_UP();
    if (!find_screen<POPUP_tournament_round_time_up>(*r)) next_step(0.1);
    return;
  }
  ++ticks_;
  if (ticks_ > blink_after_ticks) COUNTER_BLINK();
  next_step(1);
}

// Each step restarts the fade from full opacity; stopping the old tween first keeps two fades from
// working on the same alpha.
void Tournament_game_block_clock::COUNTER_BLINK() {
  kill_tweens_of(this);
  alpha = 1;
  tween(self(), blink_seconds, {.alpha = 0}, Ease::QuadIn);
}

// The flag stops any direct call of the step, the cancel drops the pending one, and the alpha is
// restored because a blink may be cut halfway.
void Tournament_game_block_clock::KILL() {
  killed_ = true;
  services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this), STEP);
  kill_tweens_of(this);
  alpha = 1;
}

DisplayPtr GAME_ROOT::create_tournament_game_clock() { return std::make_shared<Tournament_game_block_clock>(); }
