#pragma once
// The result box and the win box as drawn by the catalogue;
// their texts `Results_txt` and `Win_txt` are written through the root's two setters.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class INFO_BOX_results : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "info_BOX_results";
  static constexpr Layer LAYER = Layer::ResultBox;
  static constexpr auto OPEN = [](auto& root) { root.ACTION_PHASE_LAUNCHER_GAMEPLAY(); };
  INFO_BOX_results() : Screen("INFO_BOX_results", "INFO_BOX_results") {}
};

class INFO_BOX_win : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "info_BOX_win";
  static constexpr Layer LAYER = Layer::WinBox;
  static constexpr auto OPEN = [](auto& root) { root.ACTION_PHASE_LAUNCHER_GAMEPLAY(); };
  INFO_BOX_win() : Screen("INFO_BOX_win", "INFO_BOX_win") {}
};
