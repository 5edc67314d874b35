/*
 * Serves a variant's built-in pay rows in two forms: a fresh list of text rows, and direct lookups
 * by row number for evaluation. Both read through rows_of, a view that copies no rows.
 */
#include "engine/pay_tables.h"

#include <span>

#include "platform/numbers.h"

namespace engine {

namespace {

std::span<const PayRowData> rows_of(VariantId id) { return variant_row(id).pay; }

}  // namespace

std::string_view variant_title(VariantId id) { return variant_row(id).title; }

std::vector<PayTableRow> pay_table_rows(VariantId id) {
  std::vector<PayTableRow> rows;
  const auto data = rows_of(id);
  rows.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    PayTableRow row;
    row.id_hand = std::to_string(i + 1);
    // A null reference leaves the optional empty, which differs from holding an empty text.
    if (data[i].ref != nullptr) row.ref_reward = data[i].ref;
    row.name_reward = data[i].name;
    row.reward = std::to_string(data[i].reward);
    rows.push_back(std::move(row));
  }
  return rows;
}

int pay_table_size(VariantId id) { return static_cast<int>(rows_of(id).size()); }

int32_t pay_table_reward(VariantId id, int row) {
  const auto rows = rows_of(id);
  // Row -1, the mark of a lost hand, gives 0 here instead of being used as an index.
  return (row >= 0 && row < static_cast<int>(rows.size())) ? rows[row].reward : 0;
}

std::string_view pay_table_name(VariantId id, int row) {
  const auto rows = rows_of(id);
  return (row >= 0 && row < static_cast<int>(rows.size())) ? std::string_view(rows[row].name) : std::string_view();
}

int32_t row_reward(const PayTableRow& row) { return to_int32(text_to_number(row.reward)); }

}  // namespace engine
