// The analytics event of each table opening.
#include "core/game_root.h"
#include "engine/variants.h"
#include "platform/services.h"
#include "services/analytics_event.h"

// One "gamemode_type" event: every variant 0, the one being opened 3.
void GAME_ROOT::SEND_AMPLITUDE_GAMEPLAY_SELECTED() {
  nlohmann::json p = nlohmann::json::object();
  for (const engine::VariantRow& row : engine::VARIANTS)
    p[std::string(row.analytics_key)] = GLB_GAMEPLAY_SELECTED.id() == row.id ? 3 : 0;
  analytics::send(*this, analytics::event_text(*this, services().clock->now_ms(), "gamemode_type", std::move(p)));
}

// The player's standing, sent as each tournament screen opens.
void GAME_ROOT::SEND_AMPLITUDE_TOURNAMENT_DATA() {
  nlohmann::json p = nlohmann::json::object();
  // Only the coins go through number(); the ranks and the round are stored as they are.
  p["coins"] = analytics::number(GLB_CASH_AMOUNT);
  p["Tournament_end_rank"] = GLB_END_RANK_TOURNAMENT_PLAYER;
  p["Tournament_current_rank"] = GLB_TOURNAMENT_RANK_PLAYER;
  p["Tournament_round"] = GLB_ROUND_AMOUNT_TOURNAMENT;
  analytics::send(*this, analytics::event_text(*this, services().clock->now_ms(), "tournament_tracking", std::move(p)));
}
