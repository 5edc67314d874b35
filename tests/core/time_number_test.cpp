// Countdown texts, amount texts, random draws, SHA-1 and player ids.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../support/game_fixture.h"
#include "core/guid.h"
#include "core/number_format.h"
#include "core/sha1.h"
#include "core/time_text.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// Milliseconds, as doubles like the dates they are added to.
constexpr double kHour = 3600000, kMinute = 60000, kSecond = 1000, kDay = 86400000;

TEST(TimeTextTest, WholeSecondsRoundHalfUp) {
  double a = Date::local(2026, 2, 5, 10, 0, 0, 400).getTime();
  double b = Date::local(2026, 2, 5, 10, 0, 1, 900).getTime();
  // The dates are 1.5 seconds apart. Half goes up towards the larger number, not away from zero,
  // so 1.5 gives 2 and -1.5 gives -1.
  EXPECT_EQ(timespan_seconds(a, b), 2);
  EXPECT_EQ(timespan_seconds(b, a), -1);
}

// The kind chooses the function, and the duration is added to a fixed now; a negative one puts the
// end date in the past.
struct CountdownCase {
  const char* kind;  // "h" hours, "d" days, "m" minutes
  double duration_ms;
  const char* expected;
};

// Every duration is a whole number of seconds: none may read one second short.
TEST(TimeTextTest, CountdownTexts) {
  const double now = Date::local(2026, 2, 5, 10, 15, 30).getTime();
  // Hours run on past a day (27 hours read "27:03:09"), while the days text splits off "1 d, ".
  // The minutes text drops full hours, so 1 h 5 min reads "05:00". A span that is zero or over
  // gives "00:00:00:00" for hours and "00:00" for minutes.
  const CountdownCase cases[] = {
      {"h", 27 * kHour + 3 * kMinute + 9 * kSecond, "27:03:09"},
      {"h", -(27 * kHour + 3 * kMinute + 9 * kSecond), "00:00:00:00"},
      {"h", 0, "00:00:00:00"},
      {"h", 3 * kHour, "03:00:00"},
      {"h", 2 * kHour + 59 * kMinute + 59 * kSecond, "02:59:59"},
      {"h", 123 * kHour + 1 * kSecond, "123:00:01"},
      {"d", 2 * kDay + 5 * kHour, "2 d, 05:00:00"},
      {"d", 5 * kHour, "05:00:00"},
      {"d", 1 * kDay + 5 * kHour + 7 * kMinute + 9 * kSecond, "1 d, 05:07:09"},
      {"d", kDay - 2 * kSecond, "23:59:58"},
      {"d", 2 * kDay - 1 * kSecond, "1 d, 23:59:59"},
      {"d", kDay, "1 d, 00:00:00"},
      {"d", kDay - kSecond, "23:59:59"},
      {"d", -kDay, "00:00:00:00"},
      {"m", kHour + 5 * kMinute, "05:00"},
      {"m", 11 * kMinute + 59 * kSecond, "11:59"},
      {"m", 0, "00:00"},
      {"m", -kMinute, "00:00"},
  };
  for (const CountdownCase& c : cases) {
    std::string kind = c.kind;
    std::string text = kind == "h"   ? hours_text_between(now, now + c.duration_ms)
                       : kind == "d" ? days_text_between(now, now + c.duration_ms)
                                     : minutes_text_between(now, now + c.duration_ms);
    EXPECT_EQ(text, c.expected) << kind << " " << c.duration_ms;
  }
}

// Every whole-second duration of a day, through each text.
TEST(TimeTextTest, NoWholeSecondReadsOneShort) {
  const double now = Date::local(2026, 2, 5, 10, 15, 30, 250).getTime();
  // Steps of 7 from 1 to 86395 make 12,343 durations. As 7 shares no factor with 60, each seconds
  // value from 00 to 59 turns up. All stay below one day, so the days text has no day part and
  // must equal the hours text.
  for (int64_t s = 1; s < 86400; s += 7) {
    std::string want = two_digits(s / 3600) + ":" + two_digits(s / 60 % 60) + ":" + two_digits(s % 60);
    ASSERT_EQ(hours_text_between(now, now + s * 1000.0), want) << s;
    ASSERT_EQ(days_text_between(now, now + s * 1000.0), want) << s;
  }
}

TEST(TimeTextTest, NaNDatesGiveTheZeroTexts) {
  EXPECT_EQ(hours_text_between(NAN, 1000), "00:00:00:00");
  EXPECT_EQ(minutes_text_between(0, NAN), "00:00");
  // NaN is unequal even to itself, so it needs isnan instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(timespan_seconds(NAN, 0)));
}

struct AmountCase {
  double value;
  int decimals;
  int divisor;
  const char* expected;
};

// Any value below 100 is written as value / 100 with two decimals, whatever the divisor.
TEST(NumberFormatTest, ExamplesOfBothPieces) {
  // 1234599.6 / 100 = 12345.996 rounds up to "12,346" and loses its zero decimals, but with no
  // decimals asked for 123456.789 is cut to "123,456", not rounded.
  const AmountCase cases[] = {
      {2205, 2, 100, "22.05"},
      {2200, 2, 100, "22"},
      {100, 2, 100, "1"},
      {1234567, 2, 100, "12,345.67"},
      {1234599.6, 2, 100, "12,346"},
      {83, 2, 100, "0.83"},
      {0, 2, 100, "0.00"},
      {5, 2, 100, "0.05"},
      {55000.5, 2, 1, "55,000.50"},
      {49900, 0, 1, "49,900"},
      {1000000, 0, 1, "1,000,000"},
      {25000, 0, 1, "25,000"},
      {55000, 0, 1, "55,000"},
      {83, 0, 1, "0.83"},
      {83, 2, 1, "0.83"},
      {0, 0, 1, "0.00"},
      {166, 0, 1, "166"},
      {123456.789, 0, 1, "123,456"},
      {55000.25, 2, 1, "55,000.25"},
      {5000000000000.0, 0, 1, "5,000,000,000,000"},
  };
  for (const AmountCase& c : cases)
    EXPECT_EQ(format_amount(c.value, c.decimals, c.divisor), c.expected)
        << c.value << ", " << c.decimals << ", " << c.divisor;
}

TEST(NumberFormatTest, BadInputNeverCrashes) {
  EXPECT_EQ(format_amount(NAN, 2, 100), "0");
  // A divisor of 0 acts as 1.
  EXPECT_EQ(format_amount(12345, 2, 0), "12,345");
  // A negative amount also counts as below 100, hence -250 / 100 with two decimals.
  EXPECT_EQ(format_amount(-250, 2, 100), "-2.50");
  EXPECT_EQ(group_thousands(-1234567), "-1,234,567");
}

struct Sha1Case {
  std::string text;
  const char* digest;
};

TEST(Sha1Test, StandardVectors) {
  // The lengths matter for the padding: 56 bytes plus the end mark and the 8-byte length no longer
  // fit one 64-byte block, and a million bytes fill exactly 15,625 blocks, which leaves the
  // padding a block of its own.
  const Sha1Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  // Only the first 20 characters are printed, to keep the million-letter text out of a failure
  // message.
  for (const Sha1Case& c : cases) EXPECT_EQ(sha1_hex(c.text), c.digest) << c.text.substr(0, 20);
}

// The root is made off the stage.
class RootUtilitiesTest : public GameFixture {
protected:
  RootUtilitiesTest() : GameFixture({.folder = "vp_utils", .random_seed = std::nullopt}) {}

  void SetUp() override {
    GameFixture::SetUp();
    // A fatal failure in the base SetUp() returns only from there, so it has to be checked before
    // the root is made.
    if (HasFatalFailure()) return;
    root = std::make_shared<GAME_ROOT>();
  }
};

TEST_F(RootUtilitiesTest, RandomDrawsFromQueuedValues) {
  // Taken in order, one per call. For 1 to 3 the draw is multiplied by 3: 0.3333 gives 0.9999 and
  // stays at 1, 0.3334 gives 1.0002 and moves on to 2.
  services().random.queue({0, 0.3333, 0.3334, 0.9999999, 0, 0.5, 0.9999999});
  EXPECT_EQ(root->randomRange_inclusive(1, 3), 1);
  EXPECT_EQ(root->randomRange_inclusive(1, 3), 1);
  EXPECT_EQ(root->randomRange_inclusive(1, 3), 2);
  EXPECT_EQ(root->randomRange_inclusive(1, 3), 3);
  EXPECT_EQ(root->randomizer_powered(0, 9, 1.6), 0);
  EXPECT_EQ(root->randomizer_powered(0, 9, 1.6), 3);  // floor(10 * 0.5^1.6)
  EXPECT_EQ(root->randomizer_powered(0, 9, 1.6), 9);  // never 10
}

TEST_F(RootUtilitiesTest, PlayerIdsHaveTheirFormAndDiffer) {
  const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
  // Same millisecond and the same random number: the counter still tells them apart.
  services().random.queue({0.25, 0.25});
  std::string first = root->Generate_User_ID();
  std::string second = root->Generate_Fake_User_ID();
  EXPECT_TRUE(std::regex_match(first, form)) << first;
  EXPECT_TRUE(std::regex_match(second, form)) << second;
  EXPECT_NE(first, second);
  // Of the 40 digits of a SHA-1 the first 32 are used, in upper case, and the last 8 are dropped.
  EXPECT_EQ(GUID::id_from_hex("0123456789abcdef0123456789abcdef01234567"), "01234567-89AB-CDEF-0123-456789ABCDEF");
}

TEST_F(RootUtilitiesTest, PlayerIdHashesTimeCapabilitiesRandomAndCounter) {
  services().random.queue({0});
  // Read before the id is made, because making it raises the counter by one.
  double count = GUID::counter;
  // The parts have to be joined in this order, and the clock must not move before the call below,
  // or the hash differs. The "0" is the text of the queued draw.
  std::string text =
      number_to_text(services().clock->now_ms()) + services().runtime.capabilities + "0" + number_to_text(count);
  EXPECT_EQ(root->Generate_User_ID(), GUID::id_from_hex(sha1_hex(text)));
  EXPECT_EQ(GUID::counter, count + 1);
}

}  // namespace
