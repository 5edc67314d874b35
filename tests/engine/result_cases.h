#pragma once
// A table of hands and the result each must give: row, message and reward, with a check of
// its own per table for the rest of the result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/hand_results.h"
#include "hand_notation.h"

namespace engine::test_support {

struct ResultCase {
  VariantId variant;
  const char* hand;
  int32_t row;  // -1: lost
  const char* message;
  int32_t reward;
};

inline void check_result_cases(const std::vector<ResultCase>& cases,
                               const std::function<void(const ResultCase&, const HandResult&)>& check_more) {
  for (const auto& c : cases) {
    const auto result = hand_result(parse_hand(c.hand), c.variant);
    SCOPED_TRACE(std::string(variant_text(c.variant)) + ": " + c.hand);
    EXPECT_EQ(result.row, c.row);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.reward, c.reward);
    check_more(c, result);
  }
}

}  // namespace engine::test_support
