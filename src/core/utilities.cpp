// Time, number and random helpers of the root, and the player id.
#include <cmath>

#include "core/game_root.h"
#include "core/guid.h"
#include "core/number_format.h"
#include "core/time_text.h"
#include "platform/numbers.h"
#include "platform/random.h"

// Positive when b is the later date, negative when it is the earlier.
double GAME_ROOT::TIMESPAN_CALCULATOR(const Date& a, const Date& b) const {
  return timespan_seconds(a.getTime(), b.getTime());
}

std::string GAME_ROOT::getHours_BetweenDates(const Date& a, const Date& b) const {
  return hours_text_between(a.getTime(), b.getTime());
}

std::string GAME_ROOT::GET_Day_Hours_Min_Sec_BetweenDates(const Date& a, const Date& b) const {
  return days_text_between(a.getTime(), b.getTime());
}

std::string GAME_ROOT::getmin_sec_BetweenDates(const Date& a, const Date& b) const {
  return minutes_text_between(a.getTime(), b.getTime());
}

std::string GAME_ROOT::Number_formatter(double value, int32_t decimals, int32_t divisor) const {
  return format_amount(value, decimals, divisor);
}

// The + 1 gives max the same share as the other values: from 1 to 15, a draw of 0.5 gives
// floor(7.5) + 1 = 8.
double GAME_ROOT::randomRange_inclusive(double min, double max) const {
  return std::floor(Math_random() * (max - min + 1)) + min;
}

// A power above 1 favours values near min, one between 0 and 1 those near max. From 1 to 10, a
// draw of 0.5 gives 6 with power 1 but 3 with power 2. The span is computed in double so that max
// + 1 cannot overflow.
int32_t GAME_ROOT::randomizer_powered(int32_t min, int32_t max, double power) const {
  double span = static_cast<double>(max) + 1 - min;
  return to_int32(std::floor(min + span * std::pow(Math_random(), power)));
}

std::string GAME_ROOT::Generate_User_ID() { return GUID::create(); }

std::string GAME_ROOT::Generate_Fake_User_ID() { return GUID::create(); }
