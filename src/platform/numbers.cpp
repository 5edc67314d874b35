#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double two_32 = 4294967296.0;
constexpr double two_31 = 2147483648.0;
constexpr double two_63 = 9223372036854775808.0;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

int32_t to_int32(double value) {
  // In range (the common case) a cast cuts toward zero exactly.
  if (value > -two_31 - 1 && value < two_31) return static_cast<int32_t>(value);
  if (!std::isfinite(value)) return 0;
  // fmod is exact, so the result is the true value modulo 2^32.
  double m = std::fmod(std::trunc(value), two_32);
  if (m < 0) m += two_32;
  if (m >= two_31) m -= two_32;
  return static_cast<int32_t>(m);
}

int32_t add_int32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

double round_half_up(double value) { return std::floor(value + 0.5); }

int64_t to_int64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= two_63) return std::numeric_limits<int64_t>::max();
  if (value < -two_63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(value));
}

// The way script runtimes print numbers: plain digits between 1e-7 and 1e21, else exponent form.
std::string number_to_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also -0

  // Shortest round-trip digits, as "d.ddde+XX".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  std::string sign;
  if (sci[0] == '-') {
    sign = "-";
    sci.erase(0, 1);
  }
  size_t e_pos = sci.find('e');
  std::string digits;
  for (size_t i = 0; i < e_pos; ++i)
    if (sci[i] != '.') digits += sci[i];
  int exponent = std::stoi(sci.substr(e_pos + 1));
  int k = static_cast<int>(digits.size());
  int n = exponent + 1;  // position of the decimal point after the first n digits

  std::string out;
  if (k <= n && n <= 21) {
    out = digits + std::string(n - k, '0');
  } else if (0 < n && n <= 21) {
    out = digits.substr(0, n) + "." + digits.substr(n);
  } else if (-6 < n && n <= 0) {
    out = "0." + std::string(-n, '0') + digits;
  } else {
    out = digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += (n - 1 >= 0) ? "e+" : "e-";
    out += std::to_string(std::abs(n - 1));
  }
  return sign + out;
}

// Decimal text with optional sign, fraction and exponent, or "Infinity", surrounded by
// optional white space. Anything else, the empty text included, is NaN.
double text_to_number(const std::string& text) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  if (b == e) return nan;

  bool negative = false;
  if (text[b] == '+' || text[b] == '-') {
    negative = text[b] == '-';
    ++b;
  }
  const std::string body = text.substr(b, e - b);
  if (body == "Infinity") return negative ? -inf : inf;

  // Validate the shape ourselves: from_chars alone would accept "inf", "nan" and hex forms.
  // Meanwhile track the decimal magnitude, to tell overflow from underflow.
  size_t i = 0, digits = 0;
  long magnitude = 0;  // position of the first significant digit relative to the point
  bool significant = false;
  while (i < body.size() && is_digit(body[i])) {
    if (body[i] != '0') significant = true;
    if (significant) ++magnitude;
    ++i, ++digits;
  }
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && is_digit(body[i])) {
      if (body[i] != '0') significant = true;
      if (!significant) --magnitude;
      ++i, ++digits;
    }
  }
  if (digits == 0) return nan;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) exp_negative = body[i++] == '-';
    size_t exp_digits = 0;
    long exponent = 0;
    while (i < body.size() && is_digit(body[i])) {
      exponent = std::min(exponent * 10 + (body[i] - '0'), 1000000L);
      ++i, ++exp_digits;
    }
    if (exp_digits == 0) return nan;
    magnitude += exp_negative ? -exponent : exponent;
  }
  if (i != body.size()) return nan;

  double value = 0;
  auto res = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? inf : 0.0;  // beyond a double: infinity or zero
  } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
    return nan;
  }
  return negative ? -value : value;
}
