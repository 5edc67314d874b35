/*
 * Turns amounts into display text. Small values take the two-decimal path at once; the others are
 * divided, split into whole part and fraction, and joined again after rounding.
 */
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {
constexpr int max_decimals = 9;

std::string padded(int64_t value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

// value / 100 with exactly two decimals, rounded half up.
std::string hundredths_text(double value) {
  int64_t h = to_int64(round_half_up(value));
  std::string sign = h < 0 ? "-" : "";
  int64_t magnitude = h < 0 ? -h : h;
  return sign + std::to_string(magnitude / 100) + "." + padded(magnitude % 100, 2);
}
}  // namespace

std::string group_thousands(int64_t whole) {
  uint64_t magnitude = whole < 0 ? uint64_t{0} - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
  std::string digits = std::to_string(magnitude);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // Digits are collected from the right, so a comma goes in before the 4th, 7th and so on, and
    // the final reverse restores the order.
    if (count > 0 && count % 3 == 0) out.push_back(',');
    out.push_back(*it);
    ++count;
  }
  if (whole < 0) out.push_back('-');
  std::reverse(out.begin(), out.end());
  return out;
}

std::string format_amount(double value, int decimals, int divisor) {
  if (std::isnan(value)) return "0";
  // Negative values take this path too, whatever the divisor: -250 gives "-2.50".
  if (value < 100) return hundredths_text(value);
  if (divisor == 0) divisor = 1;
  decimals = std::clamp(decimals, 0, max_decimals);
  double v = value / divisor;
  // The whole part is held in 64 bits: large jackpots and cash amounts do not wrap.
  int64_t whole = to_int64(v);
  if (decimals == 0) return group_thousands(whole);
  double scale = std::pow(10.0, decimals);
  double fraction = v - std::trunc(v);
  int64_t f = to_int64(round_half_up(std::fabs(fraction) * scale));
  // Rounding can fill the fraction up to a whole unit: 199999 with divisor 100 and one decimal
  // gives f = 10, which carries to "2,000".
  if (f >= static_cast<int64_t>(scale)) {
    whole += v < 0 ? -1 : 1;
    f = 0;
  }
  if (f == 0) return group_thousands(whole);
  // Padding keeps leading zeros: 12305 over 100 with two decimals has f = 5 and must read
  // "123.05".
  return group_thousands(whole) + "." + padded(f, decimals);
}
