/*
 * Keeps a moment as a double of UTC milliseconds and turns it into local calendar fields and back
 * through the C library. Reading goes from ms_ through parts() to localtime_r; writing goes
 * through set_parts() to mktime, which is where local(), the setters and parse_local() end up too.
 * A setter is therefore a round trip: split the moment, replace some fields, rebuild. Both
 * directions share a small cache per thread, and a rebuild that fails leaves NaN, which valid()
 * rejects.
 */
#include "platform/date.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/services.h"

namespace {

constexpr double nan_ms = std::numeric_limits<double>::quiet_NaN();
constexpr double max_ms = 8.64e15;  // the runtimes' range: 100 000 000 days either side of 1970

double system_now_ms() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Tested before narrowing to the int fields of std::tm; set_parts() does its sums in long long so
// that they cannot overflow first.
bool fits_int(long long v) { return v >= INT_MIN && v <= INT_MAX; }

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` is 0-11 and indexes the table directly, so the caller checks its range first. 2024 gives
// 29 for month 1; 1900 gives 28, as it divides by 100 but not by 400.
int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && leap(year) ? 29 : days[month];
}

// Reads exactly `count` digits at `pos`; false when they are not all digits.
bool read_digits(const std::string& s, size_t& pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // Position and result change only after the whole run has passed, so a failed read leaves both
  // untouched.
  pos += count;
  out = v;
  return true;
}

bool expect(const std::string& s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// The game asks for the same few moments again and again (now, the last claims) and the
// C library works out the zone's rules for each: the last answers are kept while the zone
// stays. localtime_r reads the zone only when tzset runs (which changes tzname); mktime
// reads TZ itself, so its answers are kept while TZ is the same text.
class LocalTimeCache {
public:
  bool to_local(std::time_t t, std::tm& out) {
    if (tzname[0] != local_zone_[0] || tzname[1] != local_zone_[1]) {
      locals_ = {};
      local_zone_[0] = tzname[0];
      local_zone_[1] = tzname[1];
    }
    for (const Local& e : locals_)
      if (e.used && e.t == t) {
        out = e.tm;
        return true;
      }
    if (!localtime_r(&t, &out)) return false;
    // This answer is right but is not stored: the entries still belong to the former zone, and the
    // next call clears them and records the new names.
    if (tzname[0] != local_zone_[0] || tzname[1] != local_zone_[1]) return true;  // read the zone just now
    locals_[next_local_] = {true, t, out};
    // Round robin: a fifth distinct moment overwrites the oldest of the four.
    next_local_ = (next_local_ + 1) % locals_.size();
    return true;
  }
  // mktime of `in` (its normalised fields are not kept); false when it fails.
  bool from_local(const std::tm& in, std::time_t& out) {
    const char* zone = std::getenv("TZ");
    // TZ being unset is a state of its own, hence has_zone_ beside the text. The text is copied
    // because getenv's buffer may change with the environment.
    if (zone ? !(has_zone_ && zone_ == zone) : has_zone_) {
      has_zone_ = zone != nullptr;
      zone_ = zone ? zone : "";
      made_ = {};
    }
    for (const Made& e : made_)
      if (e.used && same_fields(e.in, in)) {
        out = e.t;
        return true;
      }
    // mktime rewrites its argument. Working on a copy lets the cache keep the fields as they were
    // asked for, which is what a repeated request will be compared with.
    std::tm tm = in;
    // -1 is also the true result for one second before the epoch, so errno, cleared beforehand,
    // tells that moment from a failure.
    errno = 0;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) && errno != 0) return false;
    made_[next_made_] = {true, in, t};
    next_made_ = (next_made_ + 1) % made_.size();
    out = t;
    return true;
  }

private:
  struct Local {
    bool used = false;
    std::time_t t = 0;
    std::tm tm{};
  };
  struct Made {
    bool used = false;
    std::tm in{};
    std::time_t t = 0;
  };
  static bool same_fields(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec && a.tm_isdst == b.tm_isdst;
  }
  const char* local_zone_[2] = {nullptr, nullptr};
  bool has_zone_ = false;
  std::string zone_;
  std::array<Local, 4> locals_{};
  std::array<Made, 4> made_{};
  size_t next_local_ = 0, next_made_ = 0;
};

LocalTimeCache& local_times() {
  // One instance per thread, so the entries need no lock.
  thread_local LocalTimeCache cache;
  return cache;
}

}  // namespace

Date::Date() {
  Services& s = services();
  // An installed clock service takes precedence over the system clock, so whoever supplies it
  // decides what "now" is.
  ms_ = s.clock ? s.clock->now_ms() : system_now_ms();
}

Date Date::local(int year, int month, int date, int hours, int minutes, int seconds, int milliseconds) {
  Date d(0);
  d.set_parts({year, month, date, hours, minutes, seconds, milliseconds, 0});
  return d;
}

Date Date::distant_past() { return Date(2001); }

bool Date::valid() const { return std::isfinite(ms_) && std::fabs(ms_) <= max_ms; }

Date::Parts Date::parts() const {
  // An invalid date, or one the C library cannot split, reads as zeros in every field, so callers
  // that care must ask valid() first.
  Parts p{0, 0, 0, 0, 0, 0, 0, 0};
  if (!valid()) return p;
  // Rounds down, not towards zero, so that milliseconds stay 0-999 before 1970: -1 ms gives second
  // -1 and 999 ms.
  double seconds = std::floor(ms_ / 1000);
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!local_times().to_local(t, tm)) return p;
  p.year = tm.tm_year + 1900;
  p.month = tm.tm_mon;
  p.date = tm.tm_mday;
  p.hours = tm.tm_hour;
  p.minutes = tm.tm_min;
  p.seconds = tm.tm_sec;
  p.milliseconds = static_cast<int>(ms_ - seconds * 1000);
  p.day = tm.tm_wday;
  return p;
}

// Local parts to a time, letting mktime carry out-of-range parts into the next larger ones.
void Date::set_parts(const Parts& p) {
  long long ms = p.milliseconds;
  // Whole seconds are moved out of the milliseconds, rounding down, because std::tm has no field
  // for them. 1500 gives carry 1 and leaves 500; -1 gives carry -1 and leaves 999.
  long long carry = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  long long sec = static_cast<long long>(p.seconds) + carry;
  long long year = static_cast<long long>(p.year) - 1900;
  if (!fits_int(sec) || !fits_int(year)) {
    ms_ = nan_ms;
    return;
  }
  std::tm tm{};
  tm.tm_year = static_cast<int>(year);
  tm.tm_mon = p.month;
  tm.tm_mday = p.date;
  tm.tm_hour = p.hours;
  tm.tm_min = p.minutes;
  tm.tm_sec = static_cast<int>(sec);
  // Negative asks mktime to work out whether daylight saving applies at that local time.
  tm.tm_isdst = -1;
  std::time_t t = 0;
  if (!local_times().from_local(tm, t)) {
    ms_ = nan_ms;
    return;
  }
  ms_ = static_cast<double>(t) * 1000 + static_cast<double>(ms - carry * 1000);
  // mktime can succeed far beyond max_ms, so the range is checked again on the result.
  if (!valid()) ms_ = nan_ms;
}

int Date::getFullYear() const { return parts().year; }
int Date::getMonth() const { return parts().month; }
int Date::getDate() const { return parts().date; }
int Date::getDay() const { return parts().day; }
int Date::getHours() const { return parts().hours; }
int Date::getMinutes() const { return parts().minutes; }
int Date::getSeconds() const { return parts().seconds; }
int Date::getMilliseconds() const { return parts().milliseconds; }

// Setters leave an invalid date as it is.
void Date::setFullYear(int year) {
  if (!valid()) return;
  Parts p = parts();
  p.year = year;
  set_parts(p);
}
// The day of the month is kept and may spill over: 31 January 2026 with month 1 becomes 31
// February, which mktime turns into 3 March.
void Date::setMonth(int month) {
  if (!valid()) return;
  Parts p = parts();
  p.month = month;
  set_parts(p);
}
void Date::setDate(int date) {
  if (!valid()) return;
  Parts p = parts();
  p.date = date;
  set_parts(p);
}
void Date::setHours(int hours) {
  if (!valid()) return;
  Parts p = parts();
  p.hours = hours;
  set_parts(p);
}
// Replaces the four fields in one rebuild, so no intermediate time is normalised between them.
void Date::setHours(int hours, int minutes, int seconds, int milliseconds) {
  if (!valid()) return;
  Parts p = parts();
  p.hours = hours;
  p.minutes = minutes;
  p.seconds = seconds;
  p.milliseconds = milliseconds;
  set_parts(p);
}
void Date::setMinutes(int minutes) {
  if (!valid()) return;
  Parts p = parts();
  p.minutes = minutes;
  set_parts(p);
}
void Date::setSeconds(int seconds) {
  if (!valid()) return;
  Parts p = parts();
  p.seconds = seconds;
  set_parts(p);
}
void Date::setMilliseconds(int milliseconds) {
  if (!valid()) return;
  Parts p = parts();
  p.milliseconds = milliseconds;
  set_parts(p);
}

std::string Date::to_local_text() const {
  if (!valid()) return "Invalid Date";
  Parts p = parts();
  char buf[64];
  // Months are stored from 0 and written from 1. parse_local() reads the result back for years 0
  // to 9999; it rejects longer years and "Invalid Date".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month + 1, p.date, p.hours, p.minutes,
                p.seconds, p.milliseconds);
  return buf;
}

Date Date::parse_local(const std::string& text) {
  const Date invalid(nan_ms);
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::string s = text.substr(b, e - b);

  size_t pos = 0;
  int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, ms = 0;
  if (!read_digits(s, pos, 4, year) || !expect(s, pos, '-') || !read_digits(s, pos, 2, month) || !expect(s, pos, '-') ||
      !read_digits(s, pos, 2, day) || !expect(s, pos, 'T') || !read_digits(s, pos, 2, hours) || !expect(s, pos, ':') ||
      !read_digits(s, pos, 2, minutes) || !expect(s, pos, ':') || !read_digits(s, pos, 2, seconds))
    return invalid;
  if (pos < s.size()) {
    // Fraction of a second, one to three digits.
    if (!expect(s, pos, '.')) return invalid;
    size_t count = s.size() - pos;
    if (count < 1 || count > 3 || !read_digits(s, pos, count, ms)) return invalid;
    // Digits count from the left of the fraction: ".5" is read as 5 and scaled to 500, ".05" to
    // 50.
    for (size_t i = count; i < 3; ++i) ms *= 10;
  }
  // Refuses what mktime would quietly carry, such as 30 February becoming 2 March. The month test
  // must come before days_in_month(), which indexes its table with it.
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month - 1) || hours > 23 || minutes > 59 ||
      seconds > 59)
    return invalid;
  return local(year, month - 1, day, hours, minutes, seconds, ms);
}
