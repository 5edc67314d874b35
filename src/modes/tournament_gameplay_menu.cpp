// The main menu's tournament card.
#include "modes/tournament_gameplay_menu.h"

#include "core/game_root.h"
#include "modes/tournament_rules.h"
#include "platform/services.h"
#include "platform/text.h"
#include "table/gauges.h"
#include "ui/parts.h"

namespace {
const char* const COUNTDOWN = "REFRESH_COUNT_DOWN_TOURNAMENT_GAME";
}

// Searches upward from the parent and falls back to game_root() when no ancestor is a GAME_ROOT.
// The result can be null, so callers check it.
GAME_ROOT* Tournament_gameplay_menu::root() const {
  for (Sprite* p = parent(); p; p = p->parent())
    if (auto* r = dynamic_cast<GAME_ROOT*>(p)) return r;
  return game_root();
}

void Tournament_gameplay_menu::write(const std::string& child, const std::string& text) {
  if (auto* field = need_part<TextField>(*this, class_name(), child)) field->text(text);
}

// The text fields are looked up first because the ranking and the countdown write through the
// stored pointers; a part not found stays null and is skipped.
void Tournament_gameplay_menu::setup() {
  GAME_ROOT* r = root();
  if (!r) return;
  timer_txt_ = need_part<TextField>(*this, class_name(), "timer_txt");
  for (size_t i = 0; i < player_txt_.size(); ++i)
    player_txt_[i] = need_part<TextField>(*this, class_name(), "tf_player" + std::to_string(i + 1) + "_txt");
  enter_button_ = need_part(*this, class_name(), "BTN_ENTER_TOURNAMENT");
  Get_Top3ranking();
  write("Prize_txt", r->Number_formatter(r->GLB_TOURNAMENT_PRIZE_POOL, 0, 1));
  // Hidden before the countdown step below, which shows it again when the time is already over.
  if (enter_button_) enter_button_->visible = false;
  if (DisplayObject* cover = need_part(*this, class_name(), "BTN_NO_INTERNET_TOURNA")) cover->visible = false;
  REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
  UPDATE_GAUGE_POSING();
}

void Tournament_gameplay_menu::Get_Top3ranking() {
  GAME_ROOT* r = root();
  if (!r) return;
  std::vector<LeaderboardRow> rows = r->ranked_leaderboard();
  if (rows.size() > 3) rows.resize(3);
  r->GLB_TMP_Array_LEADERBOARD_TOP3 = rows;
  r->sort_generated_players();
  // A ranking shorter than three blanks the leftover fields, so no name from an earlier call
  // stays.
  for (size_t i = 0; i < player_txt_.size(); ++i)
    if (TextField* field = player_txt_[i]) field->text(i < rows.size() ? rows[i].Player_name : "");
}

void Tournament_gameplay_menu::REFRESH_COUNT_DOWN_TOURNAMENT_GAME() {
  GAME_ROOT* r = root();
  if (!r) return;
  // Drops a step still waiting, so running the set-up again leaves one chain of steps and not two.
  services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this), COUNTDOWN);
  const Date now;
  // getTime() counts milliseconds and the duration is in seconds: 3600 ends 3,600,000 ms after the
  // start.
  const Date end(r->GLB_DATE_START_TOURNAMENT.getTime() + r->GLB_TOURNAMENT_DURATION * 1000.0);
  if (timer_txt_) timer_txt_->text(r->GET_Day_Hours_Min_Sec_BetweenDates(now, end));
  // Past the end no further step is scheduled, so the countdown rests until this is called again.
  if (now.getTime() > end.getTime()) {
    if (timer_txt_) timer_txt_->text("00:00:00");
    place_gauge(0);  // the time is over: empty
    if (enter_button_) enter_button_->visible = true;
    return;
  }
  UPDATE_GAUGE_POSING();
  services().scheduler.delayed_call(
      1, [this] { REFRESH_COUNT_DOWN_TOURNAMENT_GAME(); }, weak_from_this(), COUNTDOWN);
}

void Tournament_gameplay_menu::UPDATE_GAUGE_POSING() {
  if (GAME_ROOT* r = root())
    place_gauge(tournament::date_gauge_left(r->Elapsed_seconds_Last_start_tournament, r->GLB_TOURNAMENT_DURATION));
}

// The share still to run, 0..1: the bar stands at the mask's x when empty (not at 0) and at its
// right edge when full.
// Looked up at its first use, kept once found: the menu may give the gauge its class after the
// card's art is built.
RIZUZOR_gauge_tournament_date* Tournament_gameplay_menu::date_gauge() {
  // The mask is looked up inside the gauge, so only together with it; while the gauge is missing,
  // each call tries again.
  if (!date_gauge_) {
    date_gauge_ = need_part<RIZUZOR_gauge_tournament_date>(*this, class_name(), "gauge_date_tournament");
    date_mask_ = date_gauge_ ? need_part(*date_gauge_, class_name(), "Mask") : nullptr;
  }
  return date_gauge_;
}

void Tournament_gameplay_menu::place_gauge(double left) {
  RIZUZOR_gauge_tournament_date* gauge = date_gauge();
  // With the mask at x 10 and 200 wide, a quarter left gives 10 + 0.25 x 200 = 60.
  if (gauge && date_mask_) gauge->move_bar(date_mask_->x + left * date_mask_->width());
}

void Tournament_gameplay_menu::KILL_TIMER_TOURNAMENT_CARD() {
  services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this), COUNTDOWN);
}
