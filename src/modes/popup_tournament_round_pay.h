#pragma once
// The round pre-screen "POPUP_TOURNAMENT_ROUND_PRESCREEN" and the round-complete screen
// "POPUP_ROUND_TOURN_COMPLETE": each buys and starts a tournament round.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

// What the pre-screen and the round-complete screen share: the box, the hostess figure and a
// pay button that acts once.
class TournamentPayScreen : public Screen {
public:
  // Buys the round (the pre-screen's first round is free) and starts it; without the cash the
  // missing-coins prompt opens and nothing changes.
  void Call_Pay_joker();
  void kill() { close(); }
  void dismiss() override { kill(); }

protected:
  TournamentPayScreen(std::string class_name, bool first_round_free);
  void lay_out_figure();
  void slide_box_in(double from_y, double seconds);
  void on_closing() override;
  void on_closed() override;  // the close removed the parts

  // The box's buttons, looked up with the art.
  DisplayObject* pay_button_ = nullptr;    // "UI_box/BTN_pay"
  DisplayObject* close_button_ = nullptr;  // "UI_box/Btn_close_ok"

private:
  bool first_round_free_;
  DisplayObject* figure_ = nullptr;  // "girl_character", looked up with the art: a close may come first
  bool paid_ = false;                // a second tap during the close buys nothing
};

class POPUP_Tournament_round_pre_screen : public TournamentPayScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_TOURNAMENT_ROUND_PRESCREEN";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_ROUND_PRESCREEN(); };
  POPUP_Tournament_round_pre_screen() : TournamentPayScreen("POPUP_Tournament_round_pre_screen", true) {}
  void setup() override;
};

class POPUP_Round_tournament_complete : public TournamentPayScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_ROUND_TOURN_COMPLETE";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_ROUND_TOURNA_COMPLETE(); };
  POPUP_Round_tournament_complete() : TournamentPayScreen("POPUP_Round_tournament_complete", false) {}
  void setup() override;
  void call_kill() { kill(); }

protected:
  void on_closing() override;
};
