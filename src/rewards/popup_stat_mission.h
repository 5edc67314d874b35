#pragma once
// The statistics screen "popup_Stat_mission": the lifetime totals and the counts of each
// winning hand in two tabs, Classic and Wild, read when the screen opens or a tab is chosen.
#include <array>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class POPUP_Stat_Mission : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Stat_mission";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_Popup_Stats_mission(); };
  POPUP_Stat_Mission();
  void setup() override;
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_stats(); }

  void Classic_mode_stat();
  void Wild_mode_stat();
  void kill_popup_stats();

private:
  // Label and count of each of the twelve cells, columns first (c1r1, c2r1 ... c6r2);
  // a null count writes an empty text.
  struct Cell {
    const char* label;
    const int32_t* count;
  };
  void write_table(const Cell (&cells)[12], DisplayObject* chosen_tab, DisplayObject* other_tab);
  // Parts looked up once in the set-up: the two tabs and the cells' label and count texts.
  DisplayObject* classic_tab_ = nullptr;
  DisplayObject* wild_tab_ = nullptr;
  std::array<TextField*, 12> cell_labels_{};
  std::array<TextField*, 12> cell_counts_{};
};
