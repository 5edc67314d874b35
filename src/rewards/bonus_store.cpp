// The connection-bonus store "SO_CONNEC_BONUS_OFFER": the last bonus claim and the ladder's
// step, the classic games' unlock list and the date of the last daily-unlock step.
#include "core/game_root.h"
#include "rewards/bonus_rules.h"
#include "rewards/reward_stores.h"

// Each key present replaces its field; an absent or unreadable one leaves the start value
// (claim and unlock date now, step 0, the start list, or the all-open list of a new version).
// The claim and the step are read only with a step stored. A list of the wrong length or with
// unknown states is made whole, so it is never read past its end.
const stored::Table& connection_bonus_table() {
  using R = GAME_ROOT;
  stored::Check step;
  step.read = [](const StoreValue& v) -> std::optional<StoreValue> {
    if (std::optional<int32_t> s = bonus::bonus_step(v)) return StoreValue(*s);
    return std::nullopt;
  };
  stored::Check unlock_list;
  unlock_list.read = [](const StoreValue& v) -> std::optional<StoreValue> {
    if (auto list = bonus::unlock_list(v)) return StoreValue(bonus::to_store_list(*list));
    return std::nullopt;
  };
  static const stored::Table table{
      bonus::bonus_store,
      &R::SO_CONNEC_BONUS_OFFER,
      {
          {"_lastDate_BonusConnex_claimed",
           "GLB_lastDate_BonusConnex_claimed",
           &R::GLB_lastDate_BonusConnex_claimed,
           {},
           {},
           "_connexion_day"},
          {"_connexion_day", "GLB_connexion_day", &R::GLB_connexion_day, {}, step, "_connexion_day"},
          {"_classic_game_list_unlocked",
           "GLB_CLASSIC_GAME_LIST_UNLOCKED",
           &R::GLB_CLASSIC_GAME_LIST_UNLOCKED,
           {},
           unlock_list},
          {"_lastDate_daily_unlock_game", "GLB_lastDate_daily_unlock_game", &R::GLB_lastDate_daily_unlock_game},
      }};
  return table;
}

void GAME_ROOT::SO_CHECK_LOAD_CONNEXION_BONUS_INFOS() { stored::load_table(*this, connection_bonus_table()); }

// Written whole after a bonus claim and at every deactivation, the only place the unlock list
// is saved. A deactivation before this run read the store (the first seconds of a start) leaves
// it alone, so start values never replace a saved list or restart the 24-hour wait.
void GAME_ROOT::SAVE_LAST_CONNEXION_BONUS_INFOS() {
  if (!store_in_hand(bonus::bonus_store)) return;
  stored::save_table(*this, connection_bonus_table());
}
