#pragma once
// The rules of the three time-driven gifts, free of any screen: when the gift box and the
// connection bonus are ready, when the daily game unlock steps, the step itself, and the
// readings of their stored values.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/variants.h"
#include "platform/date.h"
#include "platform/store.h"

namespace bonus {

inline constexpr const char* gift_store = "SO_DELUXE_OFFER";
inline constexpr const char* bonus_store = "SO_CONNEC_BONUS_OFFER";

// The lockable classic games in unlock order (the index into GLB_CLASSIC_GAME_LIST_UNLOCKED): a
// view of the variant table.
using engine::CLASSIC_GAME_COUNT;
using engine::CLASSIC_GAME_LIST;

// Game unlock states.
inline constexpr int32_t LOCKED = 0;
inline constexpr int32_t UNLOCKED = 1;
inline constexpr int32_t READY_TO_CLAIM = 2;

inline constexpr double BONUS_WAIT_MS = 86400.0 * 1000;
inline constexpr int32_t LAST_BONUS_STEP = 6;

// The next gift: the claim's local calendar parts to the whole second plus the interval's
// minutes (carried into hours and days). An invalid claim date gives an invalid moment.
Date gift_renewal_moment(const Date& last_claim, int32_t interval_minutes);
// Ready once now is later than the renewal moment; an unreadable claim counts as long past.
bool gift_ready(const Date& last_claim, int32_t interval_minutes, const Date& now);
// Ready when the last claim is strictly earlier than 24 hours before now.
bool connection_bonus_ready(const Date& last_claim, const Date& now);
// The daily-unlock check compares only the days of the month (1-31) in local time.
bool new_day_of_month(const Date& last_check, const Date& now);
// One daily-unlock step: at the first game waiting to be claimed nothing changes; else the
// first locked game becomes ready. True when a game now waits (the claim flag is raised);
// false when every game is open.
bool daily_unlock_step(std::vector<int32_t>& list);

// A stored unlock list as eighteen states: entries past the eighteenth are dropped, missing
// ones are locked, each value is cut to a whole number and held within 0-2 (a non-number is
// locked). Null when the value is not a list at all.
std::optional<std::vector<int32_t>> unlock_list(const StoreValue& value);
// The stored bonus step held within 0-6 (fractions cut); null when it is no number.
std::optional<int32_t> bonus_step(const StoreValue& value);
StoreList to_store_list(const std::vector<int32_t>& list);

}  // namespace bonus
