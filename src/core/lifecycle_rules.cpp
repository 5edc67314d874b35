/*
 * Turns dates and counts into decisions for the return to the app; the caller passes in the
 * present time and stores the results.
 */
#include "core/lifecycle_rules.h"

namespace lifecycle_rules {

bool new_calendar_day(const Date& leaving, const Date& now) {
  if (!leaving.valid() || !now.valid()) return false;
  Date midnight = Date::local(leaving.getFullYear(), leaving.getMonth(), leaving.getDate() + 1);
  return midnight.getTime() <= now.getTime();
}

bool tournament_balancing_due(double away_s, bool running, int32_t rank, int32_t rounds) {
  return away_s > absence_moving_scores_s && running && rank < balancing_rank && rounds < balancing_round_limit;
}

FirstLaunchWindow first_launch_window(double date_ms, double now_ms) {
  FirstLaunchWindow w{date_ms, false, false, 3};
  // Written as a negation because a comparison with NaN is false, so a missing date is renewed
  // too.
  if (!(w.date_ms <= now_ms)) {  // later than now, or not a date
    w.date_ms = now_ms;
    w.store = true;
  }
  const double window_start = now_ms - first_launch_window_s * 1000;
  w.eligible = !(w.date_ms < window_start);
  if (w.date_ms < now_ms - first_launch_renewal_s * 1000) {
    w.date_ms = now_ms;
    w.store = true;
    w.eligible = true;
  }
  // Judged after any renewal: a renewed date gives 2, while one 500000 s old gives 3.
  w.lucky_coeff = w.date_ms < window_start ? 3 : 2;
  return w;
}

}  // namespace lifecycle_rules
