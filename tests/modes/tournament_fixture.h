#pragma once
// A root on the stage (not booted) at a fixed clock and seed, with helpers to read the
// generated players' store and to place the player at a chosen rank.
#include <regex>
#include <string>

#include "../support/game_fixture.h"
#include "platform/store.h"

class TournamentFixture : public GameFixture {
protected:
  TournamentFixture() : GameFixture({.folder = "vp_tournament"}) {}

  static Store& players_store() { return services().stores->open("ARRAY_LEADERBOARD_GEN_DICTIONNARY"); }
  static const StoreList& stored_players() { return players_store().get("Array_LEADERBOARD_GEN_data").as_list(); }

  // Opponent i (0-based, list order) scores 10 x (200 - i); the player's score puts him at `rank`.
  void place_player_at(int32_t rank) {
    root->GLB_Array_LEADERBOARD_GEN_data.clear();
    for (int i = 0; i < 200; ++i)
      root->GLB_Array_LEADERBOARD_GEN_data.push_back(
          {std::to_string(i + 1), "P" + std::to_string(i + 1), "avatar_icon_1", 10 * (200 - i), std::nullopt});
    root->GLB_TOURNAMENT_SCORE_PLAYER = rank >= 201 ? 0 : 10 * (200 - (rank - 1)) + 5;
  }
};
