#pragma once
// The three round-end screens of a tournament round: ask-quit, out of credit and time up; their
// buttons end the round (the ask-quit screen can also go back to it).
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

// The three round-end screens: the banner while open, the box sliding in from below, and on
// close the gift-notice flag cleared.
class TournamentRoundEndScreen : public Screen {
public:
  void setup() override;
  void kill() { close(); }
  void dismiss() override { kill(); }

protected:
  explicit TournamentRoundEndScreen(std::string class_name) : Screen(class_name, class_name) {}
  virtual void wire_buttons() = 0;
  void call_quit_tournament();
  void quit_on_ok();  // the box's OK button ends the round
  void on_closing() override;
  void on_closed() override;
};

class POPUP_double_check_end_round_tourna : public TournamentRoundEndScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_ASK_IF_QUIT_ROUND_TOURNA";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA(); };
  POPUP_double_check_end_round_tourna() : TournamentRoundEndScreen("POPUP_double_check_end_round_tourna") {}
  void call_continue_tournament() { kill(); }

protected:
  void wire_buttons() override;
};

class POPUP_tournament_out_of_credit : public TournamentRoundEndScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_TOURNAMENT_OUT_OF_CREDIT";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT(); };
  POPUP_tournament_out_of_credit() : TournamentRoundEndScreen("POPUP_tournament_out_of_credit") {}

protected:
  void wire_buttons() override;
};

class POPUP_tournament_round_time_up : public TournamentRoundEndScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_TOURNAMENT_ROUND_TIME_UP";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_ROUND_TIME_UP(); };
  POPUP_tournament_round_time_up() : TournamentRoundEndScreen("POPUP_tournament_round_time_up") {}

protected:
  void wire_buttons() override;
};
