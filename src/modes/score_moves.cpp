// Score moves of the generated players: the score step, the chase rule, the balancing toward a
// target rank, and the ranking of the player among the 201 competitors.
#include <algorithm>

#include "core/game_root.h"
#include "modes/tournament_rules.h"

int32_t GAME_ROOT::CALCULATE_SCORE_FAKE_TO_ADD(int32_t score, int32_t k) {
  const tournament::StepRange range = tournament::step_range(k);
  int64_t value = score;
  if (range.max > 0) value += static_cast<int64_t>(randomRange_inclusive(range.min, range.max));
  return tournament::round_step(value);
}

// One opponent takes a step of a random kind unless it is a random margin ahead of the player.
void GAME_ROOT::chase_player(GeneratedPlayer& opponent) {
  const auto k = static_cast<int32_t>(randomRange_inclusive(1, tournament::kind_count));
  const auto margin = static_cast<int32_t>(randomRange_inclusive(2000, 4000));
  if (tournament::chases(opponent.Score, GLB_TOURNAMENT_SCORE_PLAYER, margin))
    opponent.Score = CALCULATE_SCORE_FAKE_TO_ADD(opponent.Score, k);
}

void GAME_ROOT::sort_generated_players() {
  tournament::sort_by_score(GLB_Array_LEADERBOARD_GEN_data, [](const GeneratedPlayer& p) { return p.Score; });
}

void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(int32_t target_rank) {
  const auto m = static_cast<int64_t>(randomRange_inclusive(target_rank - 5, target_rank + 5));
  sort_generated_players();
  // More than the list holds moves them all.
  const auto count = static_cast<size_t>(std::clamp<int64_t>(m, 0, GLB_Array_LEADERBOARD_GEN_data.size()));
  for (size_t i = 0; i < count; ++i) chase_player(GLB_Array_LEADERBOARD_GEN_data[i]);
  GLB_TOURNAMENT_RANK_PLAYER = GET_PLAYER_TOURNAMENT_RANK();
}

// The order is found on (score, position) pairs first, so the rows are built once, in rank order.
std::vector<LeaderboardRow> GAME_ROOT::ranked_leaderboard() const {
  const auto& players = GLB_Array_LEADERBOARD_GEN_data;
  struct Entry {
    double score;
    size_t at;  // the player's own row comes after the generated list
  };
  std::vector<Entry> order;
  order.reserve(players.size() + 1);
  for (size_t i = 0; i < players.size(); ++i) order.push_back({static_cast<double>(players[i].Score), i});
  order.push_back({static_cast<double>(GLB_TOURNAMENT_SCORE_PLAYER), players.size()});
  tournament::sort_by_score(order, [](const Entry& e) { return e.score; });
  std::vector<LeaderboardRow> rows;
  rows.reserve(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    const auto rank = StoreValue(static_cast<int32_t>(i + 1));
    if (order[i].at == players.size()) {
      rows.push_back({"0", GLB_NAME_AVATAR, rank, order[i].score, GLB_AVATAR_ICON});
    } else {
      const GeneratedPlayer& p = players[order[i].at];
      rows.push_back({p.ID_Player, p.Player_name, rank, order[i].score, p.Link_avatar});
    }
  }
  return rows;
}

int32_t GAME_ROOT::FIND_MATCHING_PLAYER_ID_TOURNAMENT(const std::string& id) const {
  for (size_t i = 0; i < GLB_TMP_Array_LEADERBOARD_YOURANK.size(); ++i)
    if (GLB_TMP_Array_LEADERBOARD_YOURANK[i].ID_Player == id) return static_cast<int32_t>(i);
  return -1;
}
