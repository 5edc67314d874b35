#pragma once
// The mark over the paid row of the pay table.
#include <string_view>

#include "ui/screen.h"

class Bar_result_highlight : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "bar_result_highlight";
  Bar_result_highlight();
  // Size and place it over `row` (0 = top row) from the pay table's geometry.
  void place_over_row(const GAME_ROOT& root, int row);
};
