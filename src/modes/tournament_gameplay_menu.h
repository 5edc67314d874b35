#pragma once
// The main menu's tournament card "btn_tournament": top three, prize pool, countdown and date
// gauge, enter badge and offline cover (their filling is built with the tournament).
#include <string>

#include "platform/display.h"

class Tournament_gameplay_menu : public MovieClip {
public:
  std::string class_name() const override { return "Tournament_gameplay_menu"; }
  void Get_Top3ranking() {}
  void REFRESH_COUNT_DOWN_TOURNAMENT_GAME() {}
  void UPDATE_GAUGE_POSING() {}
  void KILL_TIMER_TOURNAMENT_CARD() {}
};
