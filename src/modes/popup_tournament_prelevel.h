#pragma once
// The tournament lobby "POPUP_TOURNAMENT_PRELEVEL": prize pool and tiers, the player's score and
// rank, the game played, the time left, the two leaderboard lists under their tabs and PLAY.
#include <string_view>

#include "platform/text.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_TOURNAMENT_Prelevel : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_TOURNAMENT_PRELEVEL";
  static constexpr Layer LAYER = Layer::TournamentLobby;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL(); };
  POPUP_TOURNAMENT_Prelevel() : Screen("POPUP_TOURNAMENT_Prelevel", "POPUP_TOURNAMENT_Prelevel") {}
  void setup() override;
  // Closes the lobby: the banner, the countdown and the list go, the screen slides off below.
  void kill();
  void dismiss() override { kill(); }

  void myrank_load_list();
  void top_load_list();
  void CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_MYRANK();
  void CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_TOP50();
  void REFRESH_COUNT_DOWN_TOURNAMENT_GAME();

private:
  void call_kill() { kill(); }
  void call_myrank() { myrank_load_list(); }
  void call_top_50() { top_load_list(); }
  void call_tournament();
  template <class List>
  void construct_list();
  void write_texts();

  Sprite* box_ = nullptr;  // `UI_BOX`
  DisplayObject* tab_bar_ = nullptr;
  DisplayObject* anchor_ = nullptr;
  DisplayObject* tab_myrank_ = nullptr;
  DisplayObject* tab_top50_ = nullptr;
  TextField* timer_ = nullptr;
};
