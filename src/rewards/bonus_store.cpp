// The connection-bonus store "SO_CONNEC_BONUS_OFFER": the last bonus claim and the ladder's
// step, the classic games' unlock list and the date of the last daily-unlock step.
#include "core/game_root.h"
#include "core/stores_read.h"
#include "rewards/bonus_rules.h"

// Each key present replaces its field; an absent or unreadable one leaves the start value
// (claim and unlock date now, step 0, the start list, or the all-open list of a new version).
// A list of the wrong length or with unknown states is made whole, so it is never read past
// its end.
void GAME_ROOT::SO_CHECK_LOAD_CONNEXION_BONUS_INFOS() {
  const Store& store = open_store(bonus::bonus_store, SO_CONNEC_BONUS_OFFER);
  hold_store(bonus::bonus_store);
  if (store.has("_connexion_day")) {
    if (std::optional<Date> claimed = stored::date(store.get("_lastDate_BonusConnex_claimed")))
      GLB_lastDate_BonusConnex_claimed = *claimed;
    if (std::optional<int32_t> step = bonus::bonus_step(store.get("_connexion_day"))) GLB_connexion_day = *step;
  }
  if (auto list = bonus::unlock_list(store.get("_classic_game_list_unlocked"))) GLB_CLASSIC_GAME_LIST_UNLOCKED = *list;
  if (std::optional<Date> checked = stored::date(store.get("_lastDate_daily_unlock_game")))
    GLB_lastDate_daily_unlock_game = *checked;
}

// Written whole after a bonus claim and at every deactivation, the only place the unlock list
// is saved. A deactivation before this run read the store (the first seconds of a start) leaves
// it alone, so start values never replace a saved list or restart the 24-hour wait.
void GAME_ROOT::SAVE_LAST_CONNEXION_BONUS_INFOS() {
  if (!store_in_hand(bonus::bonus_store)) return;
  Store& store = open_store(bonus::bonus_store, SO_CONNEC_BONUS_OFFER);
  store.clear();
  store.set("_lastDate_BonusConnex_claimed", GLB_lastDate_BonusConnex_claimed);
  store.set("_connexion_day", GLB_connexion_day);
  store.set("_classic_game_list_unlocked", bonus::to_store_list(GLB_CLASSIC_GAME_LIST_UNLOCKED));
  store.set("_lastDate_daily_unlock_game", GLB_lastDate_daily_unlock_game);
  store.flush();
  hold_store(bonus::bonus_store);
}
