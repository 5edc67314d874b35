/*
 * Turns a pair of dates in milliseconds into seconds or a countdown text. Each text function first
 * tests that the start is earlier, then rounds the distance once and cuts its fields from that one
 * integer by division and remainder, so the fields cannot disagree.
 */
#include "core/time_text.h"

#include <cmath>

#include "platform/numbers.h"

namespace {
constexpr int64_t ms_per_second = 1000;
constexpr int64_t ms_per_minute = 60 * ms_per_second;
constexpr int64_t ms_per_hour = 60 * ms_per_minute;
constexpr int64_t ms_per_day = 24 * ms_per_hour;

// a earlier than b (false for NaN dates).
bool counts_down(double a_ms, double b_ms) { return a_ms < b_ms; }

// The distance in whole milliseconds (dates may carry fractions of a millisecond).
int64_t whole_ms_between(double a_ms, double b_ms) { return to_int64(round_half_up(std::fabs(b_ms - a_ms))); }

// Whole hours are dropped here, so callers that show them add their own prefix: 3,725,000 ms gives
// "02:05".
std::string clock_text(int64_t d) {
  return two_digits((d % ms_per_hour) / ms_per_minute) + ":" + two_digits((d % ms_per_minute) / ms_per_second);
}
}  // namespace

std::string two_digits(int64_t value) {
  std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

// Unlike the texts, this keeps the sign: negative when b is earlier.
double timespan_seconds(double a_ms, double b_ms) { return round_half_up((b_ms - a_ms) / 1000.0); }

std::string hours_text_between(double a_ms, double b_ms) {
  if (!counts_down(a_ms, b_ms)) return "00:00:00:00";
  int64_t d = whole_ms_between(a_ms, b_ms);
  return two_digits(d / ms_per_hour) + ":" + clock_text(d);
}

std::string days_text_between(double a_ms, double b_ms) {
  if (!counts_down(a_ms, b_ms)) return "00:00:00:00";
  int64_t d = whole_ms_between(a_ms, b_ms);
  // 90,061,000 ms gives 1 day and leaves 3,661,000 ms, hence "1 d, 01:01:01"; hours_text_between
  // shows the same distance as "25:01:01".
  int64_t days = d / ms_per_day;
  std::string prefix = days > 0 ? std::to_string(days) + " d, " : "";
  return prefix + two_digits((d % ms_per_day) / ms_per_hour) + ":" + clock_text(d);
}

std::string minutes_text_between(double a_ms, double b_ms) {
  if (!counts_down(a_ms, b_ms)) return "00:00";
  return clock_text(whole_ms_between(a_ms, b_ms));
}
