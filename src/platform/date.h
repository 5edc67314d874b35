#pragma once
// A point in time in ms since 1970 (UTC), with calendar parts in local time, in the manner
// of the 2D runtimes the game was designed against. Setters normalise out-of-range parts
// ("minutes + 180", "date + 1") the way mktime does. An invalid date holds NaN.
#include <cstdint>
#include <string>

class Date {
public:
  Date();  // now, from the platform clock
  explicit Date(double ms_since_1970) : ms_(ms_since_1970) {}
  // Local calendar parts; month is 0-11, date 1-31.
  static Date local(int year, int month, int date, int hours = 0, int minutes = 0, int seconds = 0,
                    int milliseconds = 0);
  static Date distant_past();  // 2001 ms after the epoch

  double getTime() const { return ms_; }
  void setTime(double ms) { ms_ = ms; }
  bool valid() const;

  int getFullYear() const;
  int getMonth() const;
  int getDate() const;
  int getDay() const;  // 0 Sunday .. 6 Saturday
  int getHours() const;
  int getMinutes() const;
  int getSeconds() const;
  int getMilliseconds() const;

  void setFullYear(int year);
  void setMonth(int month);
  void setDate(int date);
  void setHours(int hours);
  void setHours(int hours, int minutes, int seconds, int milliseconds);
  void setMinutes(int minutes);
  void setSeconds(int seconds);
  void setMilliseconds(int milliseconds);

  // ISO-like local text "2026-03-05T10:15:30.000" for logs and scripts.
  std::string to_local_text() const;
  // Parses "YYYY-MM-DDTHH:MM:SS(.mmm)" as local time; NaN date when malformed.
  static Date parse_local(const std::string& text);

  bool operator==(const Date& other) const { return ms_ == other.ms_; }

private:
  struct Parts {
    int year, month, date, hours, minutes, seconds, milliseconds, day;
  };
  Parts parts() const;
  void set_parts(const Parts& p);
  double ms_;
};
