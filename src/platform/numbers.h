#pragma once
// Number rules the game relies on: 32-bit ints that wrap, round half up, shortest number text.
#include <cstdint>
#include <string>

// Cuts toward zero and wraps into 32 bits (NaN and infinities give 0), never undefined.
int32_t to_int32(double value);
// Adds with 32-bit wrap-around.
int32_t add_int32(int32_t a, int32_t b);
// floor(x + 0.5).
double round_half_up(double value);
// Cuts toward zero into 64 bits (saturating; NaN gives 0).
int64_t to_int64(double value);
// Shortest text that reads back as the same double: 54000000 -> "54000000", 0.5 -> "0.5", NaN -> "NaN".
std::string number_to_text(double value);
// Parses a number the loose way stored texts are compared ("12", " 3.5 ", "abc" -> NaN).
double text_to_number(const std::string& text);
