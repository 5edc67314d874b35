// What the one-second scheduler asks of the tournament: the moves of every score and of one,
// the player's rank, and the prize at the end.
#include "core/game_root.h"
#include "modes/tournament_rules.h"

void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE() {
  for (GeneratedPlayer& opponent : GLB_Array_LEADERBOARD_GEN_data) chase_player(opponent);
  GLB_TOURNAMENT_RANK_PLAYER = GET_PLAYER_TOURNAMENT_RANK();
}

// With the player in the top five or at rank 175 or worse the leader is raised; otherwise one
// of the two just above the player or anyone below them, the last four never.
void GAME_ROOT::LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE() {
  const int32_t rank = GET_PLAYER_TOURNAMENT_RANK();
  const auto size = static_cast<int32_t>(GLB_Array_LEADERBOARD_GEN_data.size());
  int32_t index = 0;
  if (rank > 5 && rank < 175 && size - 5 >= rank - 3)
    index = static_cast<int32_t>(randomRange_inclusive(rank - 3, size - 5));
  sort_generated_players();
  if (index >= 0 && index < size) {
    GeneratedPlayer& chosen = GLB_Array_LEADERBOARD_GEN_data[static_cast<size_t>(index)];
    chosen.Score = CALCULATE_SCORE_FAKE_TO_ADD(chosen.Score, 5);
  }
  GLB_TOURNAMENT_RANK_PLAYER = GET_PLAYER_TOURNAMENT_RANK();
}

int32_t GAME_ROOT::GET_PLAYER_TOURNAMENT_RANK() {
  GLB_TMP_Array_LEADERBOARD_YOURANK = ranked_leaderboard();
  const int32_t at = FIND_MATCHING_PLAYER_ID_TOURNAMENT("0");
  return at < 0 ? 0 : at + 1;
}

void GAME_ROOT::CHECK_RANK_AND_GIVE_PRIZE(int32_t rank) {
  GLB_TOURNAMENT_PRIZE_TO_GIVE = tournament::prize_for_rank(rank, GLB_TOURNAMENT_PRIZE_LIST);
  keep_pending_tournament_prize();
  CONSTRUCT_POPUP_TOURNAMENT_REWARD_END();
}
