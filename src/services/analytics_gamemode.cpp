// The analytics event of each table opening.
#include "core/game_root.h"
#include "platform/services.h"
#include "services/analytics_event.h"

// One "gamemode_type" event: every variant 0, the one being opened 3.
void GAME_ROOT::SEND_AMPLITUDE_GAMEPLAY_SELECTED() {
  // These ids also make the property names, so renaming one renames its property in the event. A
  // variant left out of the list would be reported with every value at 0.
  static const char* const variants[] = {"JACK_OR_BETTER",     "DEUCES_WILD",         "SUPER_BONUS_DEUCES",
                                         "SEVENS_WILD",        "LOOSE_DEUCES",        "WHITE_HOT_ACES",
                                         "ULTRA_BONUS",        "LUCKY_CLOVER_GAME",   "TOURNAMENT",
                                         "BONUS_POKER",        "TEN_OR_BETTER",       "DOUBLE_BONUS_POKER",
                                         "BONUS_DELUXE",       "DOUBLE_DOUBLE_BONUS", "SUPER_DOUBLE_DOUBLE_BONUS",
                                         "SUPER_DOUBLE_BONUS", "ACES_AND_FACES",      "JOKER_POKER",
                                         "JOKER_WILD_ACES",    "ALL_AMERICAN_POKER",  "ACES_AND_EIGHTS",
                                         "NEVADA_BONUS"};
  nlohmann::json p = nlohmann::json::object();
  // The selection is matched by its exact text: with "TOURNAMENT" selected, G_TOURNAMENT is 3 and
  // the other 21 properties are 0.
  for (const char* id : variants) p[std::string("G_") + id] = GLB_GAMEPLAY_SELECTED == id ? 3 : 0;
  // No callback is passed, so the game does not learn whether the event arrived.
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
