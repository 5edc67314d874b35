/*
 * Turns typed C++ fields into named pairs of closures that read and write JSON. Binding captures a
 * reference to the field, and the field's static type picks the conversion pair in field_json, so
 * callers of the table need no knowledge of types. The table owns none of the fields it reaches: a
 * bound field must stay at its address for as long as its entry may be called. A setter that
 * returns false leaves the field as it was.
 */
#pragma once
// Named access to fields for scripted runs: each entry reads a field as JSON and sets it from
// JSON. Subsystems bind their fields with bind_field; unsupported values are refused.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/numbers.h"

struct FieldAccess {
  std::function<nlohmann::json()> get;
  std::function<bool(const nlohmann::json&)> set;
};
using FieldTable = std::map<std::string, FieldAccess>;

namespace field_json {
// JSON has no NaN or infinity, so both become null. Whole values below 9e15, which is under 2^53,
// convert exactly to int64_t, so 5.0 is written as 5 and 2.5 stays a double.
inline nlohmann::json number(double v) {
  if (std::isnan(v) || std::isinf(v)) return nullptr;
  if (v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
  return v;
}
// Only declared here: a type without a specialisation below compiles but fails to link.
template <class T>
nlohmann::json to(const T& v);
template <class T>
bool from(const nlohmann::json& j, T& out);

template <>
inline nlohmann::json to(const double& v) {
  return number(v);
}
template <>
inline nlohmann::json to(const int32_t& v) {
  return v;
}
template <>
inline nlohmann::json to(const int64_t& v) {
  return v;
}
template <>
inline nlohmann::json to(const bool& v) {
  return v;
}
template <>
inline nlohmann::json to(const std::string& v) {
  return v;
}
template <>
inline nlohmann::json to(const Date& v) {
  return number(v.getTime());
}

template <>
inline bool from(const nlohmann::json& j, double& out) {
  // Mirrors number(), which writes NaN as null; an infinity written as null therefore comes back
  // as NaN.
  if (j.is_null()) {
    out = NAN;
    return true;
  }
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}
template <>
inline bool from(const nlohmann::json& j, int32_t& out) {
  if (!j.is_number()) return false;
  out = to_int32(j.get<double>());
  return true;
}
template <>
inline bool from(const nlohmann::json& j, int64_t& out) {
  if (!j.is_number()) return false;
  // The value passes through a double, which holds every integer exactly only up to 2^53.
  out = to_int64(j.get<double>());
  return true;
}
template <>
inline bool from(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
template <>
inline bool from(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
template <>
inline bool from(const nlohmann::json& j, Date& out) {
  if (j.is_null()) {
    out.setTime(NAN);
    return true;
  }  // an unset date reads as null
  if (j.is_number()) {
    out.setTime(j.get<double>());
    return true;
  }
  if (j.is_string()) {
    // Parsed into a temporary, so text that gives no valid date leaves the old date in place.
    Date d = Date::parse_local(j.get<std::string>());
    if (!d.valid()) return false;
    out = d;
    return true;
  }
  return false;
}
}  // namespace field_json

// Binds a scalar field (double, int32_t, int64_t, bool, std::string, Date) or a vector of them.
template <class T>
void bind_field(FieldTable& table, const std::string& name, T& field) {
  // Binding a name a second time replaces the earlier entry.
  table[name] = FieldAccess{[&field] { return field_json::to(field); },
                            [&field](const nlohmann::json& j) { return field_json::from(j, field); }};
}
template <class T>
void bind_field(FieldTable& table, const std::string& name, std::vector<T>& field) {
  table[name] = FieldAccess{[&field] {
                              nlohmann::json out = nlohmann::json::array();
                              for (const T& v : field) out.push_back(field_json::to(v));
                              return out;
                            },
                            [&field](const nlohmann::json& j) {
                              if (!j.is_array()) return false;
                              // Elements are converted into a separate vector and moved in only
                              // when all succeed: for a vector of doubles, [1, "x"] is refused and
                              // the old content stays. An empty array empties the field.
                              std::vector<T> values(j.size());
                              for (size_t i = 0; i < j.size(); ++i)
                                if (!field_json::from(j[i], values[i])) return false;
                              field = std::move(values);
                              return true;
                            }};
}
// Read-only view of anything else (display objects, records): a custom getter.
inline void bind_readonly(FieldTable& table, const std::string& name, std::function<nlohmann::json()> get) {
  table[name] = FieldAccess{std::move(get), [](const nlohmann::json&) { return false; }};
}
