#pragma once
// The result box and the win box as drawn by the catalogue;
// their texts `Results_txt` and `Win_txt` are written through the root's two setters.
#include <string_view>

#include "ui/root_names.h"
#include "ui/screen.h"

class INFO_BOX_results : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = root_names::RESULT_BOX;
  INFO_BOX_results() : Screen("INFO_BOX_results", "INFO_BOX_results") {}
};

class INFO_BOX_win : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = root_names::WIN_BOX;
  INFO_BOX_win() : Screen("INFO_BOX_win", "INFO_BOX_win") {}
};
