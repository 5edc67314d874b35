#pragma once
// Amount texts: value / divisor with its whole part grouped by "," every three digits and up
// to `decimals` decimals, left out when they round to zero. Any value below 100 is written
// instead as value / 100 with exactly two decimals (83 -> "0.83", 0 -> "0.00").
#include <cstdint>
#include <string>

std::string format_amount(double value, int decimals, int divisor);
// 1234567 -> "1,234,567"; negative numbers keep their sign in front.
std::string group_thousands(int64_t whole);
