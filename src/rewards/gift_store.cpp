// The gift-box store "SO_DELUXE_OFFER": the moment of the last gift claim and the gift's value.
#include "core/game_root.h"
#include "rewards/bonus_rules.h"
#include "rewards/reward_stores.h"

// A value present and sound replaces its field; any other leaves the field as it is.
const stored::Table& gift_table() {
  using R = GAME_ROOT;
  static const stored::Table table{
      bonus::gift_store,
      &R::SO_DELUXE_COIN_OFFER,
      {
          {"_last_deluxe_offer_renewal", "GLB_Date_last_Deluxe_coin_offer", &R::GLB_Date_last_Deluxe_coin_offer},
          {"_Offervalue_deluxe", "GLB_Offervalue_deluxe", &R::GLB_Offervalue_deluxe, {}, stored::range(0)},
      }};
  return table;
}

// A store without a readable claim date (the first start, or a damaged value) begins the wait
// for the first gift now and is written at once.
void GAME_ROOT::SO_CHECK_DELUXE_COIN_OFFER() {
  const stored::Table& table = gift_table();
  const Store& store = stored::open_table(*this, table);
  if (!stored::read_key(*this, table, "_last_deluxe_offer_renewal").is_null()) {
    stored::set_fields(*this, table, stored::readings(table, store));
    return;
  }
  GLB_Date_last_Deluxe_coin_offer = Date();
  GLB_Offervalue_deluxe = 400;
  SAVE_INFO_SPECIAL_OFFER_DELUXE();
}

// The store is replaced whole; the platform writes it atomically, so a kill mid-save keeps the
// previous claim.
void GAME_ROOT::SAVE_INFO_SPECIAL_OFFER_DELUXE() { stored::save_table(*this, gift_table()); }

// The stored fields of both gift stores by their names, for scripted runs.
void GAME_ROOT::bind_gift_store_fields() {
  stored::bind_fields(fields, *this, gift_table());
  stored::bind_fields(fields, *this, connection_bonus_table());
}
