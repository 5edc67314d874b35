#pragma once
// Checked readings of stored values. A store file can be edited or damaged, so a value that
// is of the wrong kind or out of its range gives the fallback the caller names instead of an
// absurd field (a NaN cash, a negative count, an unknown symbol, a mission that does not exist).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/date.h"
#include "platform/store.h"

namespace stored {

// A finite number (stored as a double or an int); texts, Booleans and the rest are not numbers.
std::optional<double> number(const StoreValue& value);
// A finite number of at least `min`, else the fallback.
double number_or(const StoreValue& value, double fallback, double min = -std::numeric_limits<double>::infinity());
// A whole number from `min` to `max`, fractions cut toward zero, else the fallback.
int32_t int_or(const StoreValue& value, int32_t fallback, int32_t min = 0,
               int32_t max = std::numeric_limits<int32_t>::max());
// The largest amount of money the game keeps (hundredths): beyond it a double no longer holds
// every hundredth, so a bet would stop changing the cash. A stored amount above it is damaged.
constexpr double MAX_STORED_AMOUNT = 9007199254740992.0;  // 2^53
// An amount from 0 to MAX_STORED_AMOUNT (cash, jackpot), fractions kept, else the fallback.
double amount_or(const StoreValue& value, double fallback);
// A whole number from 0 to MAX_STORED_AMOUNT in 64 bits (money totals), fractions cut, else the
// fallback.
int64_t money_or(const StoreValue& value, int64_t fallback);
// A Boolean, else the fallback (a text "false" is not taken for true).
bool bool_or(const StoreValue& value, bool fallback);
// A valid date, else nothing.
std::optional<Date> date(const StoreValue& value);
// A text of at most `max_bytes` bytes, else nothing.
std::optional<std::string> text(const StoreValue& value, size_t max_bytes);
// True when the value is the text `prefix` followed by a whole number from 1 to `count`
// written plainly ("avatar_icon_7", not "avatar_icon_07").
bool is_numbered_name(const StoreValue& value, const std::string& prefix, int count);
// True for a player id: 8-4-4-4-12 hexadecimal digits joined by "-".
bool is_player_id(const StoreValue& value);

}  // namespace stored
