#pragma once
// The mark over the paid row of the pay table.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class Bar_result_highlight : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "bar_result_highlight";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCTOR_Bar_Result_Highlight(2); };
  Bar_result_highlight();
  // Size and place it over `row` (0 = top row) from the pay table's geometry.
  void place_over_row(const GAME_ROOT& root, int row);
};
