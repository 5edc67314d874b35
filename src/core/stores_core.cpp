// The core-values store "Rizuzor_values": cash, player id, counters, flags, jackpot, jokers.
#include <cmath>

#include "core/game_root.h"
#include "core/stores_names.h"
#include "core/stores_read.h"

namespace {

// The layout in key order; GET__RIZUZOR_VALUE returns the values in this order.
const char* const core_keys[] = {
    "Cash_amount",    "User_ID",          "Deal_machine_click", "Ratebox_status", "Personalized_ads", "Jackpot",
    "Win_hand_total", "Win_double_total", "Purchase_amount",    "No_more_ads",    "Joker_sc"};
constexpr size_t core_key_count = sizeof(core_keys) / sizeof(core_keys[0]);

constexpr double first_run_cash = 1800;
constexpr double first_run_jackpot = 55000;

void write_core_values(Store& store, const StoreList& values) {
  for (size_t i = 0; i < core_key_count; ++i) store.set(core_keys[i], values[i]);
}

}  // namespace

StoreList GAME_ROOT::GET__RIZUZOR_VALUE() {
  Store& store = open_store(store_names::core_values, SO_Rizuzor_values);
  hold_store(store_names::core_values);

  if (!store.has("Cash_amount")) {
    // A first run: the player id is made here, once.
    StoreList first{first_run_cash, Generate_User_ID(), int32_t{0}, false,      false, first_run_jackpot,
                    int32_t{0},     int32_t{0},         int32_t{0}, int32_t{0}, 0.0};
    write_core_values(store, first);
    store.flush();
    return first;
  }

  // A value an edited or damaged file made absurd falls back to its first-run value.
  StoreValue id = store.get("User_ID");
  if (!stored::is_player_id(id)) {
    // A cash without a usable id: a new id, kept at once so that it stays the player's.
    id = Generate_User_ID();
    store.set("User_ID", id);
    store.flush();
  }
  double jokers = store.has("Joker_sc") ? std::trunc(stored::number_or(store.get("Joker_sc"), 0, 0)) : 1;
  return StoreList{
      stored::amount_or(store.get("Cash_amount"), first_run_cash),
      id,
      stored::int_or(store.get("Deal_machine_click"), 0),
      GLB_Is_New_Version ? false : stored::bool_or(store.get("Ratebox_status"), false),
      stored::bool_or(store.get("Personalized_ads"), false),
      stored::amount_or(store.get("Jackpot"), first_run_jackpot),
      stored::int_or(store.get("Win_hand_total"), 0),
      stored::int_or(store.get("Win_double_total"), 0),
      stored::int_or(store.get("Purchase_amount"), 0),
      stored::int_or(store.get("No_more_ads"), 0),
      jokers,
  };
}

void GAME_ROOT::INIT_or_COLLECT_RIZUZORVALUES() {
  StoreList v = GET__RIZUZOR_VALUE();
  GLB_CASH_AMOUNT = v[0].as_number();
  GLB_User_ID = v[1].as_text();
  GLB_DEAL_MACHINE_CLICK = to_int32(v[2].as_number());
  GLB_RATEBOX_STATUS = v[3].as_bool();
  GLB_PERSONALIZED_ADS = v[4].as_bool();
  GLB_JACKPOT_AMOUNT = v[5].as_number();
  GLB_WIN_HANDS_TOTAL = to_int32(v[6].as_number());
  GLB_WIN_DOUBLE_TOTAL = to_int32(v[7].as_number());
  GLB_PURCHASE_AMOUNT = to_int32(v[8].as_number());
  GLB_NO_MORE_ADS = to_int32(v[9].as_number());
  GLB_JOKER_SC_AMOUNT = v[10].as_number();
}

void GAME_ROOT::SO_SAVE_RIZUZOR_VALUES() {
  rewrite_store(store_names::core_values, SO_Rizuzor_values, [&](Store& store) {
    write_core_values(
        store, StoreList{GLB_CASH_AMOUNT, GLB_User_ID, GLB_DEAL_MACHINE_CLICK, GLB_RATEBOX_STATUS, GLB_PERSONALIZED_ADS,
                         GLB_JACKPOT_AMOUNT, GLB_WIN_HANDS_TOTAL, GLB_WIN_DOUBLE_TOTAL, GLB_PURCHASE_AMOUNT,
                         GLB_NO_MORE_ADS, GLB_JOKER_SC_AMOUNT});
  });
}
