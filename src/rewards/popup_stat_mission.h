#pragma once
// The statistics screen "popup_Stat_mission" (its counts and tabs are built with the statistics).
#include <string_view>

#include "ui/screen.h"

class POPUP_Stat_Mission : public PlaceholderScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Stat_mission";
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_stats(); }
  POPUP_Stat_Mission() : PlaceholderScreen("POPUP_Stat_Mission", "Btn_Settings_Close") {}
  void kill_popup_stats() { close(); }
};
