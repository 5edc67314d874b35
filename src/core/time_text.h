#pragma once
// Whole seconds between dates and the countdown texts, computed from whole milliseconds so
// that a whole number of seconds never reads one second short.
#include <cstdint>
#include <string>

// (b - a) / 1000 rounded half up (1.5 s gives 2, -1.5 s gives -1); NaN when a date is NaN.
double timespan_seconds(double a_ms, double b_ms);
// "h:mm:ss" (hours uncapped, at least two digits each) when a is earlier than b, else "00:00:00:00".
std::string hours_text_between(double a_ms, double b_ms);
// "D d, hh:mm:ss" (prefix left out without a whole day) when a is earlier than b, else "00:00:00:00".
std::string days_text_between(double a_ms, double b_ms);
// "mm:ss" within the hour when a is earlier than b, else "00:00".
std::string minutes_text_between(double a_ms, double b_ms);
// A whole number with at least two digits: 5 -> "05", 27 -> "27", 123 -> "123".
std::string two_digits(int64_t value);
