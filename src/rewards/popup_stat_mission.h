#pragma once
// The statistics screen "popup_Stat_mission" (its counts and tabs are built with the statistics).
#include "table/screen.h"

class POPUP_Stat_Mission : public PlaceholderScreen {
public:
  POPUP_Stat_Mission() : PlaceholderScreen("POPUP_Stat_Mission", "Btn_Settings_Close") {}
  void kill_popup_stats() { close(); }
};
