// The gift-box store "SO_DELUXE_OFFER": the moment of the last gift claim and the gift's value.
#include "core/game_root.h"
#include "core/stores_read.h"
#include "rewards/bonus_rules.h"

// A store without a readable claim date (the first start, or a damaged value) begins the wait
// for the first gift now and is written at once.
void GAME_ROOT::SO_CHECK_DELUXE_COIN_OFFER() {
  const Store& store = open_store(bonus::gift_store, SO_DELUXE_COIN_OFFER);
  hold_store(bonus::gift_store);
  if (std::optional<Date> claimed = stored::date(store.get("_last_deluxe_offer_renewal"))) {
    GLB_Date_last_Deluxe_coin_offer = *claimed;
    GLB_Offervalue_deluxe = stored::number_or(store.get("_Offervalue_deluxe"), GLB_Offervalue_deluxe, 0);
    return;
  }
  GLB_Date_last_Deluxe_coin_offer = Date();
  GLB_Offervalue_deluxe = 400;
  SAVE_INFO_SPECIAL_OFFER_DELUXE();
}

// The store is replaced whole; the platform writes it atomically, so a kill mid-save keeps the
// previous claim.
void GAME_ROOT::SAVE_INFO_SPECIAL_OFFER_DELUXE() {
  Store& store = open_store(bonus::gift_store, SO_DELUXE_COIN_OFFER);
  store.clear();
  store.set("_last_deluxe_offer_renewal", GLB_Date_last_Deluxe_coin_offer);
  store.set("_Offervalue_deluxe", GLB_Offervalue_deluxe);
  store.flush();
  hold_store(bonus::gift_store);
}
