// The wallet's money rules, without a root: stake, pay, coin gain, jackpot share, doses and
// the two-decimal money text.
#include "core/money_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(MoneyRules, StakeAndGainBookCreditsAndCashAtTheDenomination) {
  struct Case {
    double cash, denomination, coins, pay;
    double credits_after_stake, cash_after_stake, credits_after_gain, cash_after_gain;
  };
  const Case cases[] = {
      // 2200 hundredths at 25 a coin, 2 coins bet, a pay of 1 per coin
      {2200, 25, 2, 1, 86, 2150, 90, 2250},
      // a cash that is not a whole number of coins keeps its fraction in the credits
      {110, 25, 1, 0, 3.4, 85, 4.4, 110},
      // the top denomination in 64-bit range
      {5e12, 100000000, 5, 800, 49995, 4.9995e12, 54000, 5.4e12},
      // the lucky-clover game books at denomination 1
      {300, 1, 5, 2, 295, 295, 310, 310},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    const money::Booking staked = money::stake(c.cash, c.denomination, c.coins);
    EXPECT_DOUBLE_EQ(staked.credits, c.credits_after_stake);
    EXPECT_DOUBLE_EQ(staked.cash, c.cash_after_stake);
    const money::Booking paid = money::gain(c.cash, c.denomination, c.coins, c.pay);
    EXPECT_DOUBLE_EQ(paid.credits, c.credits_after_gain);
    EXPECT_DOUBLE_EQ(paid.cash, c.cash_after_gain);
  }
}

TEST(MoneyRules, CoinGainAndJackpotShare) {
  EXPECT_EQ(money::coin_gain(4, 2, 25), 200);
  EXPECT_EQ(money::coin_gain(800, 5, 100000000), int64_t{400000000000});  // past 32 bits
  EXPECT_EQ(money::coin_gain(0.5, 1, 1), 0);                              // cut toward zero
  EXPECT_DOUBLE_EQ(money::jackpot_share(2, 25), 0.5);                     // fractions kept
  EXPECT_DOUBLE_EQ(money::jackpot_share(5, 100000000), 5000000);
}

TEST(MoneyRules, DosesStopAtTheCap) {
  struct Case {
    int32_t amount, dose, cap, expected;
  };
  const Case cases[] = {
      {200, 9, 250, 209},  // below the cap
      {245, 9, 250, 250},  // would pass it: the cap
      {241, 9, 250, 250},  // reaches it exactly
      {300, 9, 250, 250},  // already above: down to the cap
      {0, 83, 49900, 83},  // the piggy's first dose
      {std::numeric_limits<int32_t>::max(), 83, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max()},  // no overflow at the top
  };
  for (const Case& c : cases) EXPECT_EQ(money::dosed(c.amount, c.dose, c.cap), c.expected) << c.amount;
}

TEST(MoneyRules, TwoDecimalText) {
  struct Case {
    double hundredths;
    const char* text;
  };
  const Case cases[] = {
      {2200, "22.00"}, {12345, "123.45"}, {5, "0.05"},    {0, "0.00"},
      {-5, "-0.05"},   {99.5, "1.00"},    {99.4, "0.99"}, {1e13, "100000000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(money::two_decimals(c.hundredths), c.text) << c.hundredths;
}

}  // namespace
