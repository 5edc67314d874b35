// The gift store's saver that the shop's gift claim calls; the gift store's own code takes it
// over (and removes it from here).
#include "core/game_root.h"
#include "platform/services.h"

// Rewrites the gift store "SO_DELUXE_OFFER" whole from the last claim and the gift value.
void GAME_ROOT::SAVE_INFO_SPECIAL_OFFER_DELUXE() {
  Store& store = open_store("SO_DELUXE_OFFER", SO_DELUXE_COIN_OFFER);
  store.clear();
  store.set("_last_deluxe_offer_renewal", GLB_Date_last_Deluxe_coin_offer);
  store.set("_Offervalue_deluxe", GLB_Offervalue_deluxe);
  store.flush();
}
