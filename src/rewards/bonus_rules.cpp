/*
 * Pure calculations over dates and lists: the time checks take now as a parameter instead of
 * reading a clock, and the converters turn stored values into bounded states and back. The
 * connection-bonus load passes raw values through unlock_list and bonus_step, the save goes
 * through to_store_list, and the daily step edits the caller's list in place.
 */
#include "rewards/bonus_rules.h"

#include <algorithm>
#include <cmath>

#include "core/stores_read.h"

namespace bonus {

Date gift_renewal_moment(const Date& last_claim, int32_t interval_minutes) {
  if (!last_claim.valid()) return Date(NAN);
  // A claim at 23:50:30 with a 30-minute interval passes 80 as the minutes and leaves the carry to
  // Date::local.
  return Date::local(last_claim.getFullYear(), last_claim.getMonth(), last_claim.getDate(), last_claim.getHours(),
                     last_claim.getMinutes() + interval_minutes, last_claim.getSeconds(), 0);
}

bool gift_ready(const Date& last_claim, int32_t interval_minutes, const Date& now) {
  const Date due = gift_renewal_moment(last_claim, interval_minutes);
  return !due.valid() || now.getTime() > due.getTime();
}

bool connection_bonus_ready(const Date& last_claim, const Date& now) {
  return last_claim.getTime() < now.getTime() - BONUS_WAIT_MS;
}

bool new_day_of_month(const Date& last_check, const Date& now) {
  if (!last_check.valid()) return true;
  return now.getDate() != last_check.getDate();
}

bool daily_unlock_step(std::vector<int32_t>& list) {
  // From {1, 0, 0} the first call leaves {1, 2, 0}; later calls stop at the 2 until it is claimed.
  for (int32_t& state : list) {
    if (state == UNLOCKED) continue;
    if (state == READY_TO_CLAIM) return true;
    if (state == LOCKED) {
      state = READY_TO_CLAIM;
      return true;
    }
  }
  return false;
}

std::optional<std::vector<int32_t>> unlock_list(const StoreValue& value) {
  if (!value.is_list()) return std::nullopt;
  const StoreList& stored = value.as_list();
  std::vector<int32_t> list(CLASSIC_GAME_COUNT, LOCKED);
  for (size_t i = 0; i < list.size() && i < stored.size(); ++i)
    if (std::optional<double> n = stored::number(stored[i]))
      list[i] = static_cast<int32_t>(std::clamp(std::trunc(*n), double{LOCKED}, double{READY_TO_CLAIM}));
  return list;
}

std::optional<int32_t> bonus_step(const StoreValue& value) {
  std::optional<double> n = stored::number(value);
  if (!n) return std::nullopt;
  // Clamping before the cast keeps a huge stored number from overflowing int32_t.
  return static_cast<int32_t>(std::clamp(std::trunc(*n), 0.0, static_cast<double>(LAST_BONUS_STEP)));
}

StoreList to_store_list(const std::vector<int32_t>& list) {
  StoreList out;
  for (int32_t state : list) out.emplace_back(state);
  return out;
}

}  // namespace bonus
