#pragma once
// The rules of the return to the app, as plain functions of dates and numbers.
#include <cstdint>

#include "platform/date.h"

namespace lifecycle_rules {

// Seconds: the first-launch window, the age at which the first-launch date is renewed, the
// absence after which the tournament scores move, and the one after which the rating pays.
inline constexpr double first_launch_window_s = 385600;
inline constexpr double first_launch_renewal_s = 1036800;
inline constexpr double absence_moving_scores_s = 100;
inline constexpr double absence_paying_rating_s = 5;
// The rank under which, and the target toward which, the scores move; the rounds bought below which.
inline constexpr int32_t balancing_rank = 70;
inline constexpr int32_t balancing_round_limit = 3;

// True when the first local midnight after `leaving` is not later than `now`: however long the
// absence, one new day.
bool new_calendar_day(const Date& leaving, const Date& now);

// True when an absence of `away_s` seconds moves the generated tournament scores.
bool tournament_balancing_due(double away_s, bool running, int32_t rank, int32_t rounds);

// The first-launch window at `now_ms` for a first-launch date `date_ms`.
struct FirstLaunchWindow {
  double date_ms;       // the date as it stands afterwards
  bool store;           // the date was renewed and must be stored
  bool eligible;        // the starter offer may be shown
  int32_t lucky_coeff;  // n of the 1-in-n chance that a deal is judged
};
// A date later than now (the clock set back, or an edited file) counts as now, so the window
// cannot be held open for longer than it lasts.
FirstLaunchWindow first_launch_window(double date_ms, double now_ms);

}  // namespace lifecycle_rules
