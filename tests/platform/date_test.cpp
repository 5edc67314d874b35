/*
 * Checks local-time dates against fixed moments: building and reading parts, setters that carry
 * overflow, parsing, a zone change and invalid values. The fixture puts the process in Paris time
 * before each test, so the expected texts and millisecond counts hold whatever zone the machine
 * uses.
 */
#include "platform/date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

class DateTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The zone is process-wide state; tzset makes the C library take up the new value.
    setenv("TZ", "Europe/Paris", 1);
    tzset();
  }
};

TEST_F(DateTest, LocalPartsRoundTrip) {
  // Months count from 0, so 2 is March; 10:15 in Paris is 09:15 UTC.
  Date d = Date::local(2026, 2, 5, 10, 15, 30, 250);  // winter: UTC+1
  EXPECT_EQ(d.getTime(), 1772702130250.0);
  EXPECT_EQ(d.getFullYear(), 2026);
  EXPECT_EQ(d.getMonth(), 2);
  EXPECT_EQ(d.getDate(), 5);
  EXPECT_EQ(d.getDay(), 4);  // Thursday
  EXPECT_EQ(d.getHours(), 10);
  EXPECT_EQ(d.getMinutes(), 15);
  EXPECT_EQ(d.getSeconds(), 30);
  EXPECT_EQ(d.getMilliseconds(), 250);
  EXPECT_EQ(d.to_local_text(), "2026-03-05T10:15:30.250");
  // Milliseconds since 1970, not the year 2001.
  EXPECT_EQ(Date::distant_past().getTime(), 2001);
}

TEST_F(DateTest, SettersNormaliseOutOfRangeParts) {
  // Next midnight across a month and year end.
  Date d = Date::local(2025, 11, 31, 22, 40);
  d.setHours(24, 0, 0, 0);
  EXPECT_EQ(d.to_local_text(), "2026-01-01T00:00:00.000");

  Date e = Date::local(2026, 1, 28, 23, 0);
  // 180 minutes from 23:00 on 28 February cross into March, as 2026 has no 29th.
  e.setMinutes(e.getMinutes() + 180);
  EXPECT_EQ(e.to_local_text(), "2026-03-01T02:00:00.000");

  Date f = Date::local(2026, 0, 31, 12, 0);
  f.setDate(f.getDate() + 1);
  EXPECT_EQ(f.to_local_text(), "2026-02-01T12:00:00.000");

  Date g = Date::local(2026, 0, 1);
  g.setMilliseconds(-1);
  EXPECT_EQ(g.to_local_text(), "2025-12-31T23:59:59.999");
}

TEST_F(DateTest, ParseLocal) {
  EXPECT_EQ(Date::parse_local("2026-03-05T10:15:30.250").getTime(), 1772702130250.0);
  EXPECT_EQ(Date::parse_local("2026-03-05T10:15:30").getTime(), 1772702130000.0);
  EXPECT_EQ(Date::parse_local("2026-07-01T00:00:00").to_local_text(), "2026-07-01T00:00:00.000");
  // Wrong shapes and impossible values both give an invalid date, not one rolled over as the
  // setters do.
  for (const char* bad : {"", "2026-03-05", "2026-13-01T00:00:00", "2026-02-29T00:00:00", "2026-03-05T25:00:00",
                          "2026-03-05T10:15:30.1234", "2026-03-05T10:15:30Z", "abcd-ef-ghTij:kl:mn"})
    EXPECT_FALSE(Date::parse_local(bad).valid()) << bad;
}

// The same moments asked again under another zone get that zone's answers.
TEST_F(DateTest, AnswersFollowAChangeOfZone) {
  const double paris_morning = 1772702130250.0;  // 2026-03-05T10:15:30.250 in Paris
  // The second round asks for Paris again after UTC, so an answer kept from the other zone would
  // show.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Date(paris_morning).getHours(), 10);
    EXPECT_EQ(Date::local(2026, 2, 5, 10, 15, 30, 250).getTime(), paris_morning);
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Date(paris_morning).getHours(), 9);
    EXPECT_EQ(Date::local(2026, 2, 5, 10, 15, 30, 250).getTime(), paris_morning + 3600000);
    setenv("TZ", "Europe/Paris", 1);
    tzset();
  }
}

TEST_F(DateTest, InvalidDateStaysInvalid) {
  Date d(std::nan(""));
  EXPECT_FALSE(d.valid());
  EXPECT_EQ(d.getFullYear(), 0);
  // Setting parts must not turn an invalid date into a valid one.
  d.setHours(24, 0, 0, 0);
  d.setDate(3);
  EXPECT_FALSE(d.valid());
  EXPECT_EQ(d.to_local_text(), "Invalid Date");
  // Finite, yet far too large for a date.
  EXPECT_FALSE(Date(1e300).valid());
}

}  // namespace
