// The core-values store "Rizuzor_values": cash, player id, counters, flags, jackpot, jokers.
#include <cmath>

#include "core/game_root.h"
#include "core/store_table.h"
#include "core/stores_names.h"
#include "core/stores_read.h"

const stored::Table& core_values_table() {
  using R = GAME_ROOT;
  const stored::Check amount = stored::range(0, stored::MAX_STORED_AMOUNT);
  stored::Check jokers = stored::range(0);
  jokers.whole = true;
  // In the layout's order; GET__RIZUZOR_VALUE returns the values in this order. The player id
  // has no first-run value of its own: a first run makes one.
  static const stored::Table table{
      store_names::core_values,
      &R::SO_Rizuzor_values,
      {
          {"Cash_amount", "GLB_CASH_AMOUNT", &R::GLB_CASH_AMOUNT, 1800.0, amount},
          {"User_ID", "GLB_User_ID", &R::GLB_User_ID, {}, stored::texts(stored::is_player_id)},
          {"Deal_machine_click", "GLB_DEAL_MACHINE_CLICK", &R::GLB_DEAL_MACHINE_CLICK, int32_t{0}},
          {"Ratebox_status", "GLB_RATEBOX_STATUS", &R::GLB_RATEBOX_STATUS, false},
          {"Personalized_ads", "GLB_PERSONALIZED_ADS", &R::GLB_PERSONALIZED_ADS, false},
          {"Jackpot", "GLB_JACKPOT_AMOUNT", &R::GLB_JACKPOT_AMOUNT, 55000.0, amount},
          {"Win_hand_total", "GLB_WIN_HANDS_TOTAL", &R::GLB_WIN_HANDS_TOTAL, int32_t{0}},
          {"Win_double_total", "GLB_WIN_DOUBLE_TOTAL", &R::GLB_WIN_DOUBLE_TOTAL, int32_t{0}},
          {"Purchase_amount", "GLB_PURCHASE_AMOUNT", &R::GLB_PURCHASE_AMOUNT, int32_t{0}},
          {"No_more_ads", "GLB_NO_MORE_ADS", &R::GLB_NO_MORE_ADS, int32_t{0}},
          {"Joker_sc", "GLB_JOKER_SC_AMOUNT", &R::GLB_JOKER_SC_AMOUNT, 0.0, jokers},
      }};
  return table;
}

StoreList GAME_ROOT::GET__RIZUZOR_VALUE() {
  const stored::Table& table = core_values_table();
  Store& store = stored::open_table(*this, table);
  const size_t id_row = stored::row_of(table, "User_ID");

  if (!store.has("Cash_amount")) {
    // A first run: the player id is made here, once.
    StoreList first = stored::first_values(table);
    first[id_row] = Generate_User_ID();
    stored::write_values(store, table, first);
    store.flush();
    return first;
  }

  // A value an edited or damaged file made absurd falls back to its first-run value.
  StoreList values = stored::readings(table, store);
  if (values[id_row].is_null()) {
    // A cash without a usable id: a new id, kept at once so that it stays the player's.
    values[id_row] = Generate_User_ID();
    store.set("User_ID", values[id_row]);
    store.flush();
  }
  // A new version asks for a rating again; a store from before the jokers holds one.
  if (GLB_Is_New_Version) values[stored::row_of(table, "Ratebox_status")] = false;
  if (!store.has("Joker_sc")) values[stored::row_of(table, "Joker_sc")] = 1.0;
  return values;
}

void GAME_ROOT::INIT_or_COLLECT_RIZUZORVALUES() {
  stored::set_fields(*this, core_values_table(), GET__RIZUZOR_VALUE());
}

void GAME_ROOT::SO_SAVE_RIZUZOR_VALUES() { stored::save_table(*this, core_values_table()); }
