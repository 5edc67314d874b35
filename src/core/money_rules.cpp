/*
 * Computes bookings, shares and money texts without keeping any state. Bookings go through credits
 * first, and cash is derived from them.
 */
#include "core/money_rules.h"

#include "platform/numbers.h"

namespace money {

Booking stake(double cash, double denomination, double coins) {
  // The denomination must not be zero. Cash 1000 at denomination 25 is 40 credits; staking 5
  // leaves 35, or 875 in cash.
  const double credits = cash / denomination - coins;
  return {credits, credits * denomination};
}

Booking gain(double cash, double denomination, double coins, double pay) {
  const double credits = cash / denomination + pay * coins;
  return {credits, credits * denomination};
}

int64_t coin_gain(double pay, double coins, double denomination) { return to_int64(pay * coins * denomination); }

double jackpot_share(double coins, double denomination) { return coins * denomination * 1 / 100; }

int32_t dosed(int32_t amount, int32_t dose, int32_t cap) {
  // Adding in double keeps two large int32 values from overflowing before the cap is tested.
  return static_cast<double>(amount) + dose <= cap ? to_int32(static_cast<double>(amount) + dose) : cap;
}

std::string two_decimals(double hundredths) {
  const int64_t whole = to_int64(round_half_up(hundredths));
  // Unsigned negation also handles the lowest int64, which has no positive int64 counterpart.
  const uint64_t magnitude = whole < 0 ? uint64_t{0} - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
  std::string cents = std::to_string(magnitude % 100);
  if (cents.size() < 2) cents.insert(0, "0");
  return (whole < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

}  // namespace money
