// The statistics and progress store "So_Stats_n_mission": hand counters, clovers, piggy bank,
// clover-game records, mission, level, chosen card back and style, name and avatar.
#include <string>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "core/stores_names.h"
#include "core/stores_read.h"

namespace {

constexpr int avatar_count = 15;
constexpr int card_back_count = 15;
constexpr int card_style_count = 2;
constexpr int mission_count = 5;
// Longer than any name the keyboard makes (15 characters) in any script.
constexpr size_t longest_name_bytes = 60;
constexpr size_t longest_symbol_bytes = 64;

// The counters read on every load, in the layout's order up to the piggy content.
std::vector<std::pair<const char*, int32_t GAME_ROOT::*>> always_read_counters() {
  return {{"pair_classic", &GAME_ROOT::GLB_STAT_PAIR_CLASSIC},
          {"two_pair_classic", &GAME_ROOT::GLB_STAT_2_PAIR_CLASSIC},
          {"three_of_kind_classic", &GAME_ROOT::GLB_STAT_3_OF_KIND_CLASSIC},
          {"straight_classic", &GAME_ROOT::GLB_STAT_STRAIGHT_CLASSIC},
          {"flush_classic", &GAME_ROOT::GLB_STAT_FLUSH_CLASSIC},
          {"full_house_classic", &GAME_ROOT::GLB_STAT_FULL_HOUSE_CLASSIC},
          {"four_of_kind_classic", &GAME_ROOT::GLB_STAT_4_OF_KIND_CLASSIC},
          {"straight_flush_classic", &GAME_ROOT::GLB_STAT_STRAIGHT_FLUSH_CLASSIC},
          {"nat_roy_flush_classic", &GAME_ROOT::GLB_STAT_NAT_ROY_FLUSH_CLASSIC},
          {"loose_classic", &GAME_ROOT::GLB_STAT_LOOSE_CLASSIC},
          {"win_classic", &GAME_ROOT::GLB_STAT_WIN_CLASSIC},
          {"double_win", &GAME_ROOT::GLB_STAT_DOUBLE_WIN},
          {"double_loose", &GAME_ROOT::GLB_STAT_DOUBLE_LOOSE},
          {"max_x_double", &GAME_ROOT::GLB_STAT_MAX_X_DOUBLE},
          {"three_of_kind_wild", &GAME_ROOT::GLB_STAT_3_OF_KIND_WILD},
          {"straight_wild", &GAME_ROOT::GLB_STAT_STRAIGHT_WILD},
          {"flush_wild", &GAME_ROOT::GLB_STAT_FLUSH_WILD},
          {"full_house_wild", &GAME_ROOT::GLB_STAT_FULL_HOUSE_WILD},
          {"four_of_kind_wild", &GAME_ROOT::GLB_STAT_4_OF_KIND_WILD},
          {"straight_flush_wild", &GAME_ROOT::GLB_STAT_STRAIGHT_FLUSH_WILD},
          {"five_of_kind_wild", &GAME_ROOT::GLB_STAT_5_OF_KIND_WILD},
          {"roy_flush_wild", &GAME_ROOT::GLB_STAT_ROY_FLUSH_WILD},
          {"four_deuces_wild", &GAME_ROOT::GLB_STAT_4_DEUCES_WILD},
          {"lucky_clover_accessed", &GAME_ROOT::GLB_LUCKY_CLOVER_ACCESSED},
          {"piggy_amount_total", &GAME_ROOT::GLB_PIGGY_TOTAL_AMOUNT},
          {"clover_game_amount", &GAME_ROOT::GLB_CLOVER_GAME_ENTRANCE},
          {"clover_player_gain_max", &GAME_ROOT::GLB_clover_player_gain_max}};
}

// A stored symbol name when it names one that exists, else the field's start value.
std::string symbol_or(const StoreValue& value, const std::string& prefix, int count, const char* start) {
  return stored::is_numbered_name(value, prefix, count) ? value.as_text() : std::string(start);
}

}  // namespace

std::string GAME_ROOT::USER_NAME_DEFAULT_CREATION() { return "PLayer " + GLB_User_ID.substr(0, 5); }

// A missing key reads as 0 (the coin total included); a value an edited or damaged file made
// absurd falls back to the field's start value.
void GAME_ROOT::LOAD_STATS_STATUS() {
  const Store& store = open_store(store_names::stats, SO_STATS_MISSION);
  hold_store(store_names::stats);

  for (const auto& [key, field] : always_read_counters()) this->*field = stored::int_or(store.get(key), 0);
  GLB_STAT_TOTAL_COIN_EARNED = stored::money_or(store.get("total_coin_earned"), 0);

  // The clover amount is tested on the piggy capacity's key.
  if (store.has("piggy_max_reach")) {
    GLB_CLOVER_amount = stored::int_or(store.get("clover_amount_total"), 200);
    GLB_PIGGY_MAX_REACH = stored::int_or(store.get("piggy_max_reach"), 49900, 1);
  }
  if (store.has("mission_id")) {
    GLB_MISSON_ID = stored::int_or(store.get("mission_id"), 1, 1, mission_count);
    GLB_MISSION_SCORE = stored::int_or(store.get("mission_score"), 0);
  }
  if (store.has("level_star_amount")) {
    GLB_STAR_AMOUNT = stored::int_or(store.get("level_star_amount"), 0);
    GLB_LEVEL_XP_PLAYER = stored::int_or(store.get("level_current_xp_player"), 1, 1);
  }
  if (store.has("linkage_backcard")) {
    GLB_LINKAGE_BACKCARD =
        symbol_or(store.get("linkage_backcard"), "SPRITE_Backcard_v", card_back_count, "SPRITE_Backcard_v1");
    // Nothing shows this one; any text of a sensible length is kept.
    GLB_LINKAGE_BACKGROUND =
        stored::text(store.get("linkage_background"), longest_symbol_bytes).value_or("SPRITE_Backcard_v1");
    GLB_CARD_VERSION_STYLE = symbol_or(store.get("linkage_card_style"), "v", card_style_count, "v1");
  }
  if (store.has("linkage_avatar")) {
    GLB_AVATAR_ICON = symbol_or(store.get("linkage_avatar"), "avatar_icon_", avatar_count, "avatar_icon_3");
    std::optional<std::string> name = stored::text(store.get("name_avatar"), longest_name_bytes);
    GLB_NAME_AVATAR = name ? *name : USER_NAME_DEFAULT_CREATION();
  } else {
    GLB_NAME_AVATAR = USER_NAME_DEFAULT_CREATION();
    GLB_AVATAR_ICON = "avatar_icon_" + std::to_string(to_int32(randomRange_inclusive(1, avatar_count)));
  }
  GLB_recorded_max_bankroll = stored::money_or(store.get("recorded_max_bankroll"), 0);
}

// The two money totals are held in 64 bits and written as numbers (doubles), so that amounts
// beyond 32 bits are kept whole.
void GAME_ROOT::SO_SAVE_STATS_STATUS() {
  rewrite_store(store_names::stats, SO_STATS_MISSION, [&](Store& store) {
    for (const auto& [key, field] : always_read_counters()) store.set(key, this->*field);
    store.set("total_coin_earned", static_cast<double>(GLB_STAT_TOTAL_COIN_EARNED));
    store.set("clover_amount_total", GLB_CLOVER_amount);
    store.set("piggy_max_reach", GLB_PIGGY_MAX_REACH);
    store.set("mission_id", GLB_MISSON_ID);
    store.set("mission_score", GLB_MISSION_SCORE);
    store.set("level_star_amount", GLB_STAR_AMOUNT);
    store.set("level_current_xp_player", GLB_LEVEL_XP_PLAYER);
    store.set("linkage_backcard", GLB_LINKAGE_BACKCARD);
    store.set("linkage_background", GLB_LINKAGE_BACKGROUND);
    store.set("linkage_card_style", GLB_CARD_VERSION_STYLE);
    store.set("linkage_avatar", GLB_AVATAR_ICON);
    store.set("name_avatar", GLB_NAME_AVATAR);
    store.set("recorded_max_bankroll", static_cast<double>(GLB_recorded_max_bankroll));
  });
}
