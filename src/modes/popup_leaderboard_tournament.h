#pragma once
// The two leaderboard lists of the tournament lobby, built by one template: the my-rank list
// (fifty rows around the player) and the top-50 list. Each reads the ranking once at set-up,
// shows a cell per row, scrolls to the player's row and scrolls by dragging.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "modes/popup_tournament_prelevel.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class LeaderboardList : public Screen {
public:
  void setup() override;
  // Closes the list at once: its cells, avatars and listeners go, and it leaves its parent.
  void kill();
  void dismiss() override { kill(); }
  ~LeaderboardList() override;

protected:
  LeaderboardList(std::string class_name, bool my_rank);
  // The rows shown, left in the root's working list of this list.
  virtual std::vector<LeaderboardRow> build_rows(GAME_ROOT& root) const = 0;
  void on_closing() override;

private:
  void build_cells(GAME_ROOT& root, const std::vector<LeaderboardRow>& rows);
  double end_position() const;  // the container's y at the far end
  void on_press(const PointerEvent& event);
  void on_move(const PointerEvent& event);
  void on_release_anywhere(const PointerEvent& event);
  void stop_drag_listening();

  bool my_rank_;
  Sprite* container_ = nullptr;      // the rows, masked by the visible area
  DisplayObject* bg_ = nullptr;      // the art's frame "bg_popup_items"
  DisplayObject* border_ = nullptr;  // "ZONING_BORDER_TOP"
  DisplayObject* mask_ = nullptr;
  double scroll_mark_ = 0;  // the player's cell y minus a cell height
  double press_container_y_ = 0;
  double offset_ = 0;  // container y minus the pointer's stage y at the press
  double last_pointer_y_ = 0;
  bool pointer_seen_ = false;
  double last_step_ = 0;
  int move_listener_ = 0;
  int release_listener_ = 0;
};

class POPUP_LEADERBOARD_TOURNAMENT_myrank : public LeaderboardList {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_LEADERBOARD_TOURNAMENT_MYRANK";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL(); };
  POPUP_LEADERBOARD_TOURNAMENT_myrank() : LeaderboardList("POPUP_LEADERBOARD_TOURNAMENT_myrank", true) {}

protected:
  std::vector<LeaderboardRow> build_rows(GAME_ROOT& root) const override;
};

class POPUP_LEADERBOARD_TOURNAMENT_top50 : public LeaderboardList {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_LEADERBOARD_TOURNAMENT_TOP50";
  // The top-50 tab, over the lobby once its set-up has run (`settle` runs pending set-ups).
  static constexpr auto OPEN = [](auto& root, auto&& settle) {
    root.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL();
    settle();
    if (auto* lobby =
            root.template child_as<POPUP_TOURNAMENT_Prelevel>(std::string(POPUP_TOURNAMENT_Prelevel::DISPLAY_NAME)))
      lobby->CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_TOP50();
  };
  POPUP_LEADERBOARD_TOURNAMENT_top50() : LeaderboardList("POPUP_LEADERBOARD_TOURNAMENT_top50", false) {}

protected:
  std::vector<LeaderboardRow> build_rows(GAME_ROOT& root) const override;
};
