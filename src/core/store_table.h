#pragma once
// A store of the game state as one table: each row names a stored key, the root field that keeps
// it, the field's name for scripted runs and the value of a first run. The store's first run, its
// read, its save and the binding of its fields all walk the same rows, so a stored value is one
// row. (The store file lists its keys sorted, whatever the order of the rows.)
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/date.h"
#include "platform/fields.h"
#include "platform/store.h"

class GAME_ROOT;

namespace stored {

// The root field of a row. A 64-bit money total is stored as a number (double), so that it
// stays whole beyond 32 bits; a list of states as a list of ints.
using Member = std::variant<int32_t GAME_ROOT::*, int64_t GAME_ROOT::*, double GAME_ROOT::*, bool GAME_ROOT::*,
                            std::string GAME_ROOT::*, Date GAME_ROOT::*, std::vector<int32_t> GAME_ROOT::*>;

// What a read accepts. Numbers: within [min, max] (a whole-number field, or `whole`, cuts the
// fraction first); texts: `accept` when given. A custom `read` replaces the type's own rule.
struct Check {
  double min = 0;
  double max = std::numeric_limits<double>::infinity();
  bool whole = false;
  std::function<bool(const StoreValue&)> accept = nullptr;
  std::function<std::optional<StoreValue>(const StoreValue&)> read = nullptr;
};

struct Row {
  const char* key;
  const char* field;  // the root field's name, as the script runner knows it
  Member member;
  // The first run's value, and what a missing or unsound value reads as. Null: such a value
  // leaves the field as it is.
  StoreValue first = {};
  Check check = {};
  // Read only when the store holds this key (a group of keys an older layout lacked).
  const char* only_with = nullptr;
};

struct Table {
  const char* name;  // the store's name
  Store* GAME_ROOT::*handle;
  std::vector<Row> rows;
};

// Numbers within [min, max]; any number below zero too when min is -infinity.
Check range(double min, double max = std::numeric_limits<double>::infinity());
// Texts that `accept` takes.
Check texts(std::function<bool(const StoreValue&)> accept);

// The field's value as the store holds it (the member's type; a 64-bit total as a double).
StoreValue field_value(const GAME_ROOT& root, const Row& row);
// A value of the row's kind into its field.
void set_field(GAME_ROOT& root, const Row& row, const StoreValue& value);
// The stored value when the row's check accepts it (normalised to the member's type), else the
// first-run value; nothing when that is null too.
std::optional<StoreValue> reading(const Row& row, const StoreValue& stored);
// The index of a key's row (the table's own keys only).
size_t row_of(const Table& table, const std::string& key);

// The first-run values in row order.
StoreList first_values(const Table& table);
// The readings of the store in row order (null where a value leaves its field, or where the
// row's group is absent).
StoreList readings(const Table& table, const Store& store);
// Each reading into its field; a null one leaves the field.
void set_fields(GAME_ROOT& root, const Table& table, const StoreList& values);
// Writes values in row order, each as the member's type.
void write_values(Store& store, const Table& table, const StoreList& values);
// Every row from its field.
void write_fields(Store& store, const Table& table, const GAME_ROOT& root);
// The store opened through its handle and held by this run.
Store& open_table(GAME_ROOT& root, const Table& table);
// The reading of one key (null when it leaves its field), without holding the store.
StoreValue read_key(GAME_ROOT& root, const Table& table, const std::string& key);
// Every reading into its field.
void load_table(GAME_ROOT& root, const Table& table);
// The store replaced whole by every row from its field, and flushed.
void save_table(GAME_ROOT& root, const Table& table);
// Every row's field by its name, for scripted runs.
void bind_fields(FieldTable& fields, GAME_ROOT& root, const Table& table);

}  // namespace stored

// The tables of the game-state stores that the core keeps.
const stored::Table& core_values_table();
const stored::Table& stats_table();
const stored::Table& leaving_date_table();
const stored::Table& first_launch_table();
const stored::Table& tournament_table();
