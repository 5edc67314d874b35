// The date rules of the gift box, the connection bonus and the daily unlock at a fixed clock
// and time zone, the daily-unlock step, and the readings of damaged stored values.
#include "rewards/bonus_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/date.h"

namespace {

// Selects which bonus function a row of the date table is run against.
enum class Rule { Gift, Bonus, NewDay };

// One row of the table: holds is the answer expected from the rule when asked at now about from.
struct DateCase {
  const char* what;
  Rule rule;
  Date from;  // the claim, or the last daily check
  Date now;
  bool holds;
};

// Months count from zero, so 2 is March and 3 is April. The year is fixed, and the times are
// local.
Date at(int month, int day, int h, int m, int s, int ms = 0) { return Date::local(2026, month, day, h, m, s, ms); }

// The gift and the connection bonus become ready strictly after their moment, not at it. The
// gift's moment drops the claim's milliseconds: claimed at 10:15:30.700 with 180 minutes, it
// renews at 13:15:30.000 and is ready from .001. The bonus keeps them and needs more than 86400000
// ms. An unreadable gift claim counts as ready, but a bonus claimed in the future does not.
TEST(BonusRules, DateRulesAtTheirEdges) {
  const Date claim = at(2, 5, 10, 15, 30, 700);
  const std::vector<DateCase> cases{
      {"gift at its renewal moment", Rule::Gift, claim, at(2, 5, 13, 15, 30, 0), false},
      {"gift a moment later", Rule::Gift, claim, at(2, 5, 13, 15, 30, 1), true},
      {"gift just after the claim", Rule::Gift, claim, at(2, 5, 10, 15, 31), false},
      {"gift across midnight", Rule::Gift, at(2, 5, 22, 30, 0), at(2, 6, 1, 30, 0, 1), true},
      {"gift never claimed readably", Rule::Gift, Date(NAN), claim, true},
      {"bonus at exactly 24 h", Rule::Bonus, claim, Date(claim.getTime() + 86400000), false},
      {"bonus 1 ms later", Rule::Bonus, claim, Date(claim.getTime() + 86400001), true},
      {"bonus claimed in the future", Rule::Bonus, Date(claim.getTime() + 6 * 3600000), claim, false},
      {"same day, later hour", Rule::NewDay, at(2, 5, 0, 0, 1), at(2, 5, 23, 59, 59), false},
      {"next day", Rule::NewDay, at(2, 5, 23, 59, 59), at(2, 6, 0, 0, 0), true},
      {"several days away", Rule::NewDay, at(2, 1, 9, 0, 0), at(2, 9, 9, 0, 0), true},
      {"5 March to 5 April", Rule::NewDay, at(2, 5, 10, 0, 0), at(3, 5, 10, 0, 0), false},
      {"31 March to 1 April", Rule::NewDay, at(2, 31, 10, 0, 0), at(3, 1, 10, 0, 0), true},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    switch (c.rule) {
      case Rule::Gift:
        EXPECT_EQ(bonus::gift_ready(c.from, 180, c.now), c.holds);
        break;
      case Rule::Bonus:
        EXPECT_EQ(bonus::connection_bonus_ready(c.from, c.now), c.holds);
        break;
      // Only the day of the month is compared, so 5 March to 5 April is no new day, while 31 March
      // to 1 April is.
      case Rule::NewDay:
        EXPECT_EQ(bonus::new_day_of_month(c.from, c.now), c.holds);
        break;
    }
  }
  // The expected moment has zero milliseconds although the claim has 700.
  EXPECT_EQ(bonus::gift_renewal_moment(claim, 180).getTime(), at(2, 5, 13, 15, 30).getTime());
}

// In these lists 1 is an open game, 2 one that is ready to be claimed and 0 a locked one. A step
// turns the first 0 into 2 only if no 2 is waiting already, and returns whether one waits
// afterwards.
TEST(BonusRules, OneDailyStepReadiesOneGameAtATime) {
  struct Case {
    std::vector<int32_t> before, after;
    bool waits;
  };
  std::vector<int32_t> all_open(18, 1);
  std::vector<int32_t> fresh{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Claiming turns the 2 into 1, which frees the next step to ready the game at index 2.
  std::vector<int32_t> claimed = fresh;
  claimed[1] = 1;
  std::vector<int32_t> next = claimed;
  next[2] = 2;
  // The only locked game is the last of the 18, so the step has to search the whole list.
  std::vector<int32_t> gap = all_open;  // a locked game after open ones, bundle-style lists
  gap[17] = 0;
  std::vector<int32_t> gap_next = all_open;
  gap_next[17] = 2;
  for (const Case& c : {Case{fresh, fresh, true}, Case{claimed, next, true}, Case{all_open, all_open, false},
                        Case{gap, gap_next, true}}) {
    // The step edits its argument in place, so it works on a copy and both the list and the result
    // can be checked.
    std::vector<int32_t> list = c.before;
    EXPECT_EQ(bonus::daily_unlock_step(list), c.waits);
    EXPECT_EQ(list, c.after);
  }
}

// A stored list always comes out with 18 entries: short ones are padded with 0 and long ones are
// cut.
TEST(BonusRules, StoredUnlockListIsMadeWholeAndStepHeldInRange) {
  auto list_of = [](StoreList values) { return bonus::unlock_list(StoreValue(std::move(values))); };
  StoreList long_list;
  for (int i = 0; i < 25; ++i) long_list.emplace_back(int32_t{1});
  std::vector<int32_t> padded(18, 0);
  padded[0] = 1;
  padded[1] = 2;
  std::vector<int32_t> clamped(18, 0);
  clamped[0] = 2;
  clamped[1] = 0;
  clamped[2] = 1;
  clamped[3] = 0;
  EXPECT_EQ(list_of({int32_t{1}, int32_t{2}}), padded);
  EXPECT_EQ(list_of(long_list), std::vector<int32_t>(18, 1));
  // Entries are held between 0 and 2 and lose their fraction: 7 gives 2, -4 gives 0 and 1.9 gives
  // 1. Text and NaN count as 0, which means locked.
  EXPECT_EQ(list_of({int32_t{7}, int32_t{-4}, 1.9, "1", double{NAN}}), clamped);
  // A value that is not a list gives no result, rather than a list of locked games, so a caller
  // can tell the two apart.
  EXPECT_FALSE(bonus::unlock_list(StoreValue("1,2,0")).has_value());
  EXPECT_FALSE(bonus::unlock_list(StoreValue()).has_value());

  // The step is held between 0 and 6 and its fraction is dropped, so 9 gives 6 and 4.7 gives 4;
  // text gives no value at all.
  EXPECT_EQ(bonus::bonus_step(StoreValue(int32_t{9})), 6);
  EXPECT_EQ(bonus::bonus_step(StoreValue(int32_t{-3})), 0);
  EXPECT_EQ(bonus::bonus_step(StoreValue(4.7)), 4);
  EXPECT_FALSE(bonus::bonus_step(StoreValue("three")).has_value());
}

}  // namespace
