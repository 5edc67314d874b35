#pragma once
// The money rules of the wallet as plain functions: amounts in hundredths of the displayed
// dollar, credits in coins of the denomination. Each computation runs in double in the order
// written, as the wallet has always booked it.
#include <cstdint>
#include <string>

namespace money {

// Credits and the cash they make, after a booking.
struct Booking {
  double credits;
  double cash;
};

// The stake of a deal: `coins` coins of `denomination` leave the cash.
Booking stake(double cash, double denomination, double coins);
// The pay of a win: `pay` per coin bet, for `coins` coins.
Booking gain(double cash, double denomination, double coins, double pay);
// The cash a win brings, in hundredths (the coin band's amount).
int64_t coin_gain(double pay, double coins, double denomination);
// The jackpot's share of a stake: 1 %, fractions of a hundredth kept.
double jackpot_share(double coins, double denomination);
// A dose added without passing the cap; an amount already above the cap comes down to it.
int32_t dosed(int32_t amount, int32_t dose, int32_t cap);

// Hundredths as dollars with exactly two decimals and no grouping, rounded half up on the
// hundredth (12345 -> "123.45", -5 -> "-0.05").
std::string two_decimals(double hundredths);

}  // namespace money
