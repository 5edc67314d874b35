/*
 * Moves game state between the root's fields and a store on disk by walking a table's rows, with
 * the member pointer in each row choosing the conversion. Loading opens the store, turns each
 * stored value into a checked reading and assigns the readings that are not null; saving skips the
 * checks and writes the fields as they stand. Lists of values passed between these functions run
 * parallel to the rows, one entry a row, so an index from `row_of` fits them too. A type added to
 * `Member` needs its own arm in `accepted`, `typed` and `set_field`; `field_value` would take it
 * through its generic arm.
 */
#include "core/store_table.h"

#include <cmath>
#include <stdexcept>

#include "core/game_root.h"
#include "core/stores_read.h"
#include "platform/numbers.h"

namespace stored {

namespace {

// Merges several lambdas into one callable, so that `std::visit` picks the arm by the member
// pointer's type.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
// Lets `Overload{...}` deduce its parameters from the lambdas, whose types cannot be written out.
template <class... F>
Overload(F...) -> Overload<F...>;

// Both bounds are inclusive. With `whole` the cut toward zero comes before the test, so with a
// minimum of 0 a stored -0.5 passes as zero, and with a maximum of 2 a stored 2.9 passes as 2.
std::optional<double> number_within(const StoreValue& value, double min, double max, bool whole) {
  std::optional<double> d = number(value);
  if (!d) return std::nullopt;
  const double n = whole ? std::trunc(*d) : *d;
  if (n < min || n > max) return std::nullopt;
  return n;
}

// Elements are converted one by one without a range check; the row's `Check` does not reach inside
// a list.
StoreList state_list(const StoreValue& value) {
  StoreList list;
  for (const StoreValue& v : value.as_list()) list.emplace_back(to_int32(v.as_number()));
  return list;
}

// The type's own rule for a stored value.
std::optional<StoreValue> accepted(const Row& row, const StoreValue& value) {
  const Check& c = row.check;
  // Every arm spells out its return type: `std::visit` needs them identical, and the arms return
  // both `nullopt` and a `StoreValue`.
  return std::visit(Overload{
                        [&](int32_t GAME_ROOT::*) -> std::optional<StoreValue> {
                          // The default maximum is infinity; capping it at 2147483647 has a stored
                          // 3000000000 refused instead of passed to `to_int32`.
                          const double max = std::min(c.max, static_cast<double>(std::numeric_limits<int32_t>::max()));
                          std::optional<double> n = number_within(value, c.min, max, true);
                          if (!n) return std::nullopt;
                          return StoreValue(to_int32(*n));
                        },
                        [&](int64_t GAME_ROOT::*) -> std::optional<StoreValue> {
                          // The limits are fixed here; the row's own `min` and `max` have no
                          // effect on a 64-bit field.
                          std::optional<double> n = number_within(value, 0, MAX_STORED_AMOUNT, false);
                          if (!n) return std::nullopt;
                          return StoreValue(static_cast<double>(to_int64(*n)));
                        },
                        [&](double GAME_ROOT::*) -> std::optional<StoreValue> {
                          // Judged before the cut, so that a small negative never reads as zero.
                          std::optional<double> n = number_within(value, c.min, c.max, false);
                          if (!n) return std::nullopt;
                          // With a minimum of 0 and `whole` set, 3.7 reads as 3, while -0.5 was
                          // already refused above.
                          return StoreValue(c.whole ? std::trunc(*n) : *n);
                        },
                        [&](bool GAME_ROOT::*) -> std::optional<StoreValue> {
                          // Only a real boolean counts: a stored 1 or "true" is refused and the
                          // row's first-run value applies.
                          if (!value.is_bool()) return std::nullopt;
                          return value;
                        },
                        [&](std::string GAME_ROOT::*) -> std::optional<StoreValue> {
                          if (!value.is_text() || (c.accept && !c.accept(value))) return std::nullopt;
                          return value;
                        },
                        [&](Date GAME_ROOT::*) -> std::optional<StoreValue> {
                          std::optional<Date> d = date(value);
                          if (!d) return std::nullopt;
                          return StoreValue(*d);
                        },
                        [&](std::vector<int32_t> GAME_ROOT::*) -> std::optional<StoreValue> {
                          if (!value.is_list()) return std::nullopt;
                          return StoreValue(state_list(value));
                        },
                    },
                    row.member);
}

// A value as the member's type holds it on disk.
StoreValue typed(const Row& row, const StoreValue& value) {
  // Converts without judging, unlike `accepted`; range and soundness are up to the caller.
  return std::visit(Overload{
                        [&](int32_t GAME_ROOT::*) { return StoreValue(to_int32(value.as_number())); },
                        [&](int64_t GAME_ROOT::*) { return StoreValue(value.as_number()); },
                        [&](double GAME_ROOT::*) { return StoreValue(value.as_number()); },
                        [&](bool GAME_ROOT::*) { return StoreValue(value.as_bool()); },
                        [&](std::string GAME_ROOT::*) { return StoreValue(value.as_text()); },
                        [&](Date GAME_ROOT::*) { return StoreValue(value.as_date()); },
                        [&](std::vector<int32_t> GAME_ROOT::*) { return StoreValue(state_list(value)); },
                    },
                    row.member);
}

}  // namespace

Check range(double min, double max) { return Check{min, max}; }

// `min` and `max` keep their defaults, which a text field never consults. An empty `accept` lets
// every text through.
Check texts(std::function<bool(const StoreValue&)> accept) {
  Check c;
  c.accept = std::move(accept);
  return c;
}

StoreValue field_value(const GAME_ROOT& root, const Row& row) {
  // The two exact arms win over the generic one: a 64-bit total must become a double and a vector
  // a `StoreList`, while the other types go into a `StoreValue` directly.
  return std::visit(Overload{
                        [&](int64_t GAME_ROOT::*m) { return StoreValue(static_cast<double>(root.*m)); },
                        [&](std::vector<int32_t> GAME_ROOT::*m) {
                          StoreList list;
                          for (int32_t v : root.*m) list.emplace_back(v);
                          return StoreValue(std::move(list));
                        },
                        [&](auto m) { return StoreValue(root.*m); },
                    },
                    row.member);
}

// No check is made here, so values from outside should come through `reading` first. A list
// replaces the field's old content whole.
void set_field(GAME_ROOT& root, const Row& row, const StoreValue& value) {
  std::visit(Overload{
                 [&](int32_t GAME_ROOT::*m) { root.*m = to_int32(value.as_number()); },
                 [&](int64_t GAME_ROOT::*m) { root.*m = to_int64(value.as_number()); },
                 [&](double GAME_ROOT::*m) { root.*m = value.as_number(); },
                 [&](bool GAME_ROOT::*m) { root.*m = value.as_bool(); },
                 [&](std::string GAME_ROOT::*m) { root.*m = value.as_text(); },
                 [&](Date GAME_ROOT::*m) { root.*m = value.as_date(); },
                 [&](std::vector<int32_t> GAME_ROOT::*m) {
                   std::vector<int32_t> list;
                   for (const StoreValue& v : value.as_list()) list.push_back(to_int32(v.as_number()));
                   root.*m = std::move(list);
                 },
             },
             row.member);
}

std::optional<StoreValue> reading(const Row& row, const StoreValue& stored) {
  // A custom `read` bypasses `accepted` entirely, type test included, but its refusal still falls
  // back to the first-run value below.
  std::optional<StoreValue> value = row.check.read ? row.check.read(stored) : accepted(row, stored);
  if (value) return value;
  if (row.first.is_null()) return std::nullopt;
  return row.first;
}

size_t row_of(const Table& table, const std::string& key) {
  for (size_t i = 0; i < table.rows.size(); ++i)
    if (key == table.rows[i].key) return i;
  // An unknown key is a programming error, not bad player data, hence an exception instead of a
  // fallback.
  throw std::logic_error("no key " + key + " in the store table of " + table.name);
}

StoreList first_values(const Table& table) {
  StoreList values;
  for (const Row& row : table.rows) values.push_back(row.first);
  return values;
}

StoreList readings(const Table& table, const Store& store) {
  StoreList values;
  for (const Row& row : table.rows) {
    std::optional<StoreValue> value;
    // When the `only_with` key is absent the row gets null, not its first-run value, so loading
    // leaves the field alone. A row without that condition whose own key is missing goes through
    // `reading` and can take the first-run value.
    if (row.only_with == nullptr || store.has(row.only_with)) value = reading(row, store.get(row.key));
    // A null is still pushed, as skipping it would shift every later value onto the wrong row.
    values.push_back(value ? *value : StoreValue());
  }
  return values;
}

void set_fields(GAME_ROOT& root, const Table& table, const StoreList& values) {
  for (size_t i = 0; i < table.rows.size() && i < values.size(); ++i)
    if (!values[i].is_null()) set_field(root, table.rows[i], values[i]);
}

// Nulls are not skipped as in `set_fields`, so a row without a first-run value must be filled in
// beforehand, as `GET__RIZUZOR_VALUE` does with the player id. Flushing is left to the caller.
void write_values(Store& store, const Table& table, const StoreList& values) {
  for (size_t i = 0; i < table.rows.size() && i < values.size(); ++i)
    store.set(table.rows[i].key, typed(table.rows[i], values[i]));
}

// Fields go out unchecked; an out-of-range one is judged only when it is next read.
void write_fields(Store& store, const Table& table, const GAME_ROOT& root) {
  for (const Row& row : table.rows) store.set(row.key, field_value(root, row));
}

Store& open_table(GAME_ROOT& root, const Table& table) {
  Store& store = root.open_store(table.name, root.*table.handle);
  root.hold_store(table.name);
  return store;
}

// `only_with` is not consulted: a missing key gives its first-run value here even where
// `load_table` would leave the field untouched. A key outside the table throws.
StoreValue read_key(GAME_ROOT& root, const Table& table, const std::string& key) {
  const Store& store = root.open_store(table.name, root.*table.handle);
  return reading(table.rows[row_of(table, key)], store.get(key)).value_or(StoreValue());
}

// All readings are taken before the first field changes.
void load_table(GAME_ROOT& root, const Table& table) {
  set_fields(root, table, readings(table, open_table(root, table)));
}

void save_table(GAME_ROOT& root, const Table& table) {
  root.rewrite_store(table.name, root.*table.handle, [&](Store& store) { write_fields(store, table, root); });
}

void bind_fields(FieldTable& fields, GAME_ROOT& root, const Table& table) {
  // The generic lambda is compiled for each type in `Member`, so `bind_field` must accept a field
  // of every one of them.
  for (const Row& row : table.rows) std::visit([&](auto m) { bind_field(fields, row.field, root.*m); }, row.member);
}

}  // namespace stored
