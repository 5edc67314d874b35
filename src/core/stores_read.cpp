/*
 * Turns stored values into usable ones by checking kind first, then range. The numeric readers all
 * pass through number, which drops NaN and infinities, so their range comparisons only meet finite
 * values. A rejected value yields the caller's fallback, an empty optional or false, and the store
 * itself is not touched.
 */
#include "core/stores_read.h"

#include <cctype>
#include <cmath>

#include "platform/numbers.h"

namespace stored {

std::optional<double> number(const StoreValue& value) {
  if (!value.is_number()) return std::nullopt;
  double d = value.as_number();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

double number_or(const StoreValue& value, double fallback, double min) {
  std::optional<double> d = number(value);
  return d && *d >= min ? *d : fallback;
}

int32_t int_or(const StoreValue& value, int32_t fallback, int32_t min, int32_t max) {
  std::optional<double> d = number(value);
  if (!d) return fallback;
  // Cut before the range check, so with min 0 a stored -0.5 becomes 0 and is accepted, while -1
  // falls back.
  double whole = std::trunc(*d);
  if (whole < min || whole > max) return fallback;
  return to_int32(whole);
}

double amount_or(const StoreValue& value, double fallback) {
  std::optional<double> d = number(value);
  return d && *d >= 0 && *d <= MAX_STORED_AMOUNT ? *d : fallback;
}

int64_t money_or(const StoreValue& value, int64_t fallback) {
  std::optional<double> d = number(value);
  // Checked before any cutting, unlike int_or: -0.5 falls back here.
  if (!d || *d < 0 || *d > MAX_STORED_AMOUNT) return fallback;
  return to_int64(*d);
}

bool bool_or(const StoreValue& value, bool fallback) { return value.is_bool() ? value.as_bool() : fallback; }

std::optional<Date> date(const StoreValue& value) {
  if (!value.is_date()) return std::nullopt;
  Date d = value.as_date();
  if (!d.valid()) return std::nullopt;
  return d;
}

std::optional<std::string> text(const StoreValue& value, size_t max_bytes) {
  if (!value.is_text()) return std::nullopt;
  std::string s = value.as_text();
  if (s.size() > max_bytes) return std::nullopt;
  return s;
}

bool is_numbered_name(const StoreValue& value, const std::string& prefix, int count) {
  if (!value.is_text()) return false;
  const std::string s = value.as_text();
  // Refusing the bare prefix also guarantees that digits[0] exists below.
  if (s.size() <= prefix.size() || s.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string digits = s.substr(prefix.size());
  // Three digits at most keep n under 1000, so it cannot overflow. For "avatar_icon_12" n goes 1,
  // then 12, which passes with a count of 20 and fails with 10.
  if (digits.size() > 3 || digits[0] == '0') return false;
  int n = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= count;
}

bool is_player_id(const StoreValue& value) {
  if (!value.is_text()) return false;
  const std::string s = value.as_text();
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    // Dash positions that follow from groups of 8, 4, 4, 4 and 12; hexadecimal letters pass in
    // either case.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

}  // namespace stored
