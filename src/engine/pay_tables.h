#pragma once
// The built-in pay tables of the twenty-two variants (from the variant table) as the game holds them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variants.h"

namespace engine {

// One row of a pay table, all fields text as the table stores them.
struct PayTableRow {
  std::string id_hand;                    // 1-based position: "1" for row 0
  std::optional<std::string> ref_reward;  // absent in three tables
  std::string name_reward;                // the hand's name as shown
  std::string reward;                     // pay for one coin, whole number as decimal text
  friend bool operator==(const PayTableRow&, const PayTableRow&) = default;
};

// The title shown under the pay table, exactly as stored ("ACES & EIGTHS" included).
std::string_view variant_title(VariantId id);
// The rows built by the variant's MAPPING_ builder, row 0 the top hand; a fresh list each call.
std::vector<PayTableRow> pay_table_rows(VariantId id);

// Fast access for evaluation: row count, a row's pay per coin and its name (0 and "" out of range).
int pay_table_size(VariantId id);
int32_t pay_table_reward(VariantId id, int row);
std::string_view pay_table_name(VariantId id, int row);

// A stored row's pay as a number, cut to a whole number; 0 when the text is no number.
int32_t row_reward(const PayTableRow& row);

}  // namespace engine
