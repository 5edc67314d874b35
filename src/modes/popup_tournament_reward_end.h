#pragma once
// The reward screen "POPUP_TOURNAMENT_REWARD_END" at the end of a tournament: final rank, score
// and prize, and the button that pays the prize into the cash (once) and closes the screen.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Tournament_reward_end : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_TOURNAMENT_REWARD_END";
  static constexpr Layer LAYER = Layer::TournamentRewardEnd;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_REWARD_END(); };
  POPUP_Tournament_reward_end() : Screen("POPUP_Tournament_reward_end", "POPUP_Tournament_reward_end") {}
  void setup() override;
  void Call_Pay_joker();
  void kill() { close(); }
  void load_update_name_avatar();
  void load_sprite_avatar(const std::string& symbol);

protected:
  void on_closing() override;

private:
  bool collected_ = false;  // a second tap during the close pays nothing
};
