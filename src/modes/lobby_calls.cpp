// What the main menu's tournament entry asks of the tournament.
#include "core/game_root.h"
#include "modes/generated_players.h"
#include "modes/tournament_rules.h"

// The 200 generated players made anew from the built-in table, in table order; nothing is saved
// and the player's own score and rank stay as they are.
void GAME_ROOT::GENERATE_FAKE_LEADERBOARD() {
  GLB_arr_LEADERBOARD_GEN_Json = INIT_DATAS_LEADERBOARD_GEN_COLLECTION();
  const auto& table = GLB_arr_LEADERBOARD_GEN_Json;
  GLB_Array_LEADERBOARD_GEN_data.resize(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    // The draws come in this order: avatar, the placeholder's id, the start score's kind and amount.
    const double n = randomRange_inclusive(1, tournament::avatar_count);
    GeneratedPlayer p;
    p.ID_Player = table[i].ID_Player;
    p.Player_name =
        table[i].Player_name == generated_players::placeholder ? placeholder_player_name() : table[i].Player_name;
    p.Link_avatar = generated_players::avatar_name(n);
    const auto k = static_cast<int32_t>(randomRange_inclusive(1, tournament::kind_count));
    p.Score = CALCULATE_SCORE_FAKE_TO_ADD(0, k);
    GLB_Array_LEADERBOARD_GEN_data[i] = std::move(p);
  }
}
