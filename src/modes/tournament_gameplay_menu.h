#pragma once
// The main menu's tournament card "btn_tournament": top three, prize pool, countdown and date
// gauge, enter badge and offline cover.
#include <array>
#include <string>

#include "platform/display.h"

class GAME_ROOT;
class RIZUZOR_gauge_tournament_date;
class TextField;

class Tournament_gameplay_menu : public MovieClip {
public:
  std::string class_name() const override { return "Tournament_gameplay_menu"; }
  void setup() override;
  // The three best of the current ranking on the card; the generated list is left sorted.
  void Get_Top3ranking();
  // One countdown step; renews itself every second until the tournament's time is over.
  void REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
  // The date gauge: full at the start of a tournament, empty at its end.
  void UPDATE_GAUGE_POSING();
  // Cancels the pending countdown step (the main menu is going).
  void KILL_TIMER_TOURNAMENT_CARD();

private:
  GAME_ROOT* root() const;
  void place_gauge(double left);
  void write(const std::string& child, const std::string& text);
  // The date gauge once the menu gave it its class (it takes the art's place), with its mask.
  RIZUZOR_gauge_tournament_date* date_gauge();
  // The texts the countdown and the ranking write every second, looked up in the set-up.
  TextField* timer_txt_ = nullptr;
  std::array<TextField*, 3> player_txt_{};
  DisplayObject* enter_button_ = nullptr;  // "BTN_ENTER_TOURNAMENT", shown when the time is over
  RIZUZOR_gauge_tournament_date* date_gauge_ = nullptr;
  const DisplayObject* date_mask_ = nullptr;
};
