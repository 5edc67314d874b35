/*
 * Pins down the number conversions at their edges: wrapping to 32 bits, clamping to 64 bits,
 * rounding, and changing between numbers and text. Most tests are tables of inputs with exact
 * expected results, so a new edge case is one more row.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double nan_v = std::numeric_limits<double>::quiet_NaN();
const double inf_v = std::numeric_limits<double>::infinity();

// Wrapping is modulo 2^32 after the fraction is cut: 3e9 - 4294967296 = -1294967296. 1e300 is a
// multiple of 2^32 and gives 0, as do NaN and the infinities.
TEST(Numbers, ToInt32CutsTowardZeroAndWraps) {
  struct Case {
    double in;
    int32_t out;
  } cases[] = {
      {-1.5, -1},
      {1.9, 1},
      {2147483647.0, 2147483647},
      {2147483648.0, -2147483647 - 1},  // 2^31
      {-2147483649.0, 2147483647},
      {3e9, -1294967296},
      {4294967296.0 + 5, 5},
      {-4294967296.0 * 3 - 7.9, -7},
      {1e300, 0},
      {nan_v, 0},
      {inf_v, 0},
      {-inf_v, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(to_int32(c.in), c.out) << c.in;
}

TEST(Numbers, AddInt32Wraps) {
  EXPECT_EQ(add_int32(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(add_int32(-2147483647 - 1, -1), 2147483647);
  EXPECT_EQ(add_int32(-5, 3), -2);
}

TEST(Numbers, RoundHalfUpAndInt64) {
  EXPECT_EQ(round_half_up(2.5), 3);
  // Ties go up, not away from zero: std::round would give -3 here.
  EXPECT_EQ(round_half_up(-2.5), -2);
  EXPECT_EQ(round_half_up(-2.6), -3);
  EXPECT_EQ(to_int64(-1.5), -1);
  EXPECT_EQ(to_int64(5e12 + 0.7), 5000000000000);
  // Unlike to_int32, values out of range stop at the nearest limit instead of wrapping.
  EXPECT_EQ(to_int64(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(to_int64(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(to_int64(nan_v), 0);
}

// Plain digits are used from 1e-6 up to below 1e21, exponents outside that; negative zero loses
// its sign.
TEST(Numbers, NumberToTextIsShortest) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {
      {5.4e7, "54000000"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {-0.0, "0"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {123.456, "123.456"},
      {1e-6, "0.000001"},
      {1.5e-7, "1.5e-7"},
      {-42, "-42"},
      {0.1 + 0.2, "0.30000000000000004"},
      {nan_v, "NaN"},
      {-inf_v, "-Infinity"},
      {2147483648.0, "2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.in), c.out);
}

TEST(Numbers, TextToNumberReadsLoosely) {
  struct Case {
    const char* in;
    double out;
  } cases[] = {
      {"12", 12},       {" 3.5 ", 3.5},        {"-7", -7},    {"+2e3", 2000}, {".5", 0.5}, {"5.", 5},
      {"1e400", inf_v}, {"-Infinity", -inf_v}, {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(text_to_number(c.in), c.out) << c.in;
  // strtod would accept "0x10", "inf" and "nan" and would read "12abc" as 12; here the whole text
  // must be a decimal number.
  for (const char* bad : {"", "   ", "abc", "12abc", "0x10", "inf", "nan", ".", "1e", "--1", "1 2"})
    EXPECT_TRUE(std::isnan(text_to_number(bad))) << '"' << bad << '"';
}

}  // namespace
