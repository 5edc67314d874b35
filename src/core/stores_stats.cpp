// The statistics and progress store "So_Stats_n_mission": hand counters, clovers, piggy bank,
// clover-game records, mission, level, chosen card back and style, name and avatar.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "core/store_table.h"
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

// A stored symbol name that names one that exists.
std::function<bool(const StoreValue&)> numbered(const char* prefix, int count) {
  return [prefix, count](const StoreValue& v) { return stored::is_numbered_name(v, prefix, count); };
}

std::function<bool(const StoreValue&)> at_most(size_t bytes) {
  return [bytes](const StoreValue& v) { return stored::text(v, bytes).has_value(); };
}

}  // namespace

// A missing key reads as 0 (the coin total included); a value an edited or damaged file made
// absurd falls back to the row's value. The groups after the counters are read only when their
// first key is there (an older layout lacked them); else their fields keep their start values.
const stored::Table& stats_table() {
  using R = GAME_ROOT;
  static const stored::Table table{
      store_names::stats,
      &R::SO_STATS_MISSION,
      {
          {"pair_classic", "GLB_STAT_PAIR_CLASSIC", &R::GLB_STAT_PAIR_CLASSIC, int32_t{0}},
          {"two_pair_classic", "GLB_STAT_2_PAIR_CLASSIC", &R::GLB_STAT_2_PAIR_CLASSIC, int32_t{0}},
          {"three_of_kind_classic", "GLB_STAT_3_OF_KIND_CLASSIC", &R::GLB_STAT_3_OF_KIND_CLASSIC, int32_t{0}},
          {"straight_classic", "GLB_STAT_STRAIGHT_CLASSIC", &R::GLB_STAT_STRAIGHT_CLASSIC, int32_t{0}},
          {"flush_classic", "GLB_STAT_FLUSH_CLASSIC", &R::GLB_STAT_FLUSH_CLASSIC, int32_t{0}},
          {"full_house_classic", "GLB_STAT_FULL_HOUSE_CLASSIC", &R::GLB_STAT_FULL_HOUSE_CLASSIC, int32_t{0}},
          {"four_of_kind_classic", "GLB_STAT_4_OF_KIND_CLASSIC", &R::GLB_STAT_4_OF_KIND_CLASSIC, int32_t{0}},
          {"straight_flush_classic", "GLB_STAT_STRAIGHT_FLUSH_CLASSIC", &R::GLB_STAT_STRAIGHT_FLUSH_CLASSIC,
           int32_t{0}},
          {"nat_roy_flush_classic", "GLB_STAT_NAT_ROY_FLUSH_CLASSIC", &R::GLB_STAT_NAT_ROY_FLUSH_CLASSIC, int32_t{0}},
          {"loose_classic", "GLB_STAT_LOOSE_CLASSIC", &R::GLB_STAT_LOOSE_CLASSIC, int32_t{0}},
          {"win_classic", "GLB_STAT_WIN_CLASSIC", &R::GLB_STAT_WIN_CLASSIC, int32_t{0}},
          {"double_win", "GLB_STAT_DOUBLE_WIN", &R::GLB_STAT_DOUBLE_WIN, int32_t{0}},
          {"double_loose", "GLB_STAT_DOUBLE_LOOSE", &R::GLB_STAT_DOUBLE_LOOSE, int32_t{0}},
          {"max_x_double", "GLB_STAT_MAX_X_DOUBLE", &R::GLB_STAT_MAX_X_DOUBLE, int32_t{0}},
          {"three_of_kind_wild", "GLB_STAT_3_OF_KIND_WILD", &R::GLB_STAT_3_OF_KIND_WILD, int32_t{0}},
          {"straight_wild", "GLB_STAT_STRAIGHT_WILD", &R::GLB_STAT_STRAIGHT_WILD, int32_t{0}},
          {"flush_wild", "GLB_STAT_FLUSH_WILD", &R::GLB_STAT_FLUSH_WILD, int32_t{0}},
          {"full_house_wild", "GLB_STAT_FULL_HOUSE_WILD", &R::GLB_STAT_FULL_HOUSE_WILD, int32_t{0}},
          {"four_of_kind_wild", "GLB_STAT_4_OF_KIND_WILD", &R::GLB_STAT_4_OF_KIND_WILD, int32_t{0}},
          {"straight_flush_wild", "GLB_STAT_STRAIGHT_FLUSH_WILD", &R::GLB_STAT_STRAIGHT_FLUSH_WILD, int32_t{0}},
          {"five_of_kind_wild", "GLB_STAT_5_OF_KIND_WILD", &R::GLB_STAT_5_OF_KIND_WILD, int32_t{0}},
          {"roy_flush_wild", "GLB_STAT_ROY_FLUSH_WILD", &R::GLB_STAT_ROY_FLUSH_WILD, int32_t{0}},
          {"four_deuces_wild", "GLB_STAT_4_DEUCES_WILD", &R::GLB_STAT_4_DEUCES_WILD, int32_t{0}},
          {"lucky_clover_accessed", "GLB_LUCKY_CLOVER_ACCESSED", &R::GLB_LUCKY_CLOVER_ACCESSED, int32_t{0}},
          {"piggy_amount_total", "GLB_PIGGY_TOTAL_AMOUNT", &R::GLB_PIGGY_TOTAL_AMOUNT, int32_t{0}},
          {"clover_game_amount", "GLB_CLOVER_GAME_ENTRANCE", &R::GLB_CLOVER_GAME_ENTRANCE, int32_t{0}},
          {"clover_player_gain_max", "GLB_clover_player_gain_max", &R::GLB_clover_player_gain_max, int32_t{0}},
          {"total_coin_earned", "GLB_STAT_TOTAL_COIN_EARNED", &R::GLB_STAT_TOTAL_COIN_EARNED, 0.0},
          // The clover amount is tested on the piggy capacity's key.
          {"clover_amount_total", "GLB_CLOVER_amount", &R::GLB_CLOVER_amount, int32_t{200}, {}, "piggy_max_reach"},
          {"piggy_max_reach", "GLB_PIGGY_MAX_REACH", &R::GLB_PIGGY_MAX_REACH, int32_t{49900}, stored::range(1),
           "piggy_max_reach"},
          {"mission_id", "GLB_MISSON_ID", &R::GLB_MISSON_ID, int32_t{1}, stored::range(1, mission_count), "mission_id"},
          {"mission_score", "GLB_MISSION_SCORE", &R::GLB_MISSION_SCORE, int32_t{0}, {}, "mission_id"},
          {"level_star_amount", "GLB_STAR_AMOUNT", &R::GLB_STAR_AMOUNT, int32_t{0}, {}, "level_star_amount"},
          {"level_current_xp_player", "GLB_LEVEL_XP_PLAYER", &R::GLB_LEVEL_XP_PLAYER, int32_t{1}, stored::range(1),
           "level_star_amount"},
          {"linkage_backcard", "GLB_LINKAGE_BACKCARD", &R::GLB_LINKAGE_BACKCARD, "SPRITE_Backcard_v1",
           stored::texts(numbered("SPRITE_Backcard_v", card_back_count)), "linkage_backcard"},
          // Nothing shows this one; any text of a sensible length is kept.
          {"linkage_background", "GLB_LINKAGE_BACKGROUND", &R::GLB_LINKAGE_BACKGROUND, "SPRITE_Backcard_v1",
           stored::texts(at_most(longest_symbol_bytes)), "linkage_backcard"},
          {"linkage_card_style", "GLB_CARD_VERSION_STYLE", &R::GLB_CARD_VERSION_STYLE, "v1",
           stored::texts(numbered("v", card_style_count)), "linkage_backcard"},
          {"linkage_avatar", "GLB_AVATAR_ICON", &R::GLB_AVATAR_ICON, "avatar_icon_3",
           stored::texts(numbered("avatar_icon_", avatar_count)), "linkage_avatar"},
          // An unusable name leaves the made-up one.
          {"name_avatar",
           "GLB_NAME_AVATAR",
           &R::GLB_NAME_AVATAR,
           {},
           stored::texts(at_most(longest_name_bytes)),
           "linkage_avatar"},
          {"recorded_max_bankroll", "GLB_recorded_max_bankroll", &R::GLB_recorded_max_bankroll, 0.0},
      }};
  return table;
}

std::string GAME_ROOT::USER_NAME_DEFAULT_CREATION() { return "PLayer " + GLB_User_ID.substr(0, 5); }

void GAME_ROOT::LOAD_STATS_STATUS() {
  const stored::Table& table = stats_table();
  const Store& store = stored::open_table(*this, table);
  GLB_NAME_AVATAR = USER_NAME_DEFAULT_CREATION();
  if (!store.has("linkage_avatar"))
    GLB_AVATAR_ICON = "avatar_icon_" + std::to_string(to_int32(randomRange_inclusive(1, avatar_count)));
  stored::set_fields(*this, table, stored::readings(table, store));
}

// The two money totals are held in 64 bits and written as numbers (doubles), so that amounts
// beyond 32 bits are kept whole.
void GAME_ROOT::SO_SAVE_STATS_STATUS() { stored::save_table(*this, stats_table()); }
