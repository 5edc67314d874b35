// What each shop product grants (lands with the shop). The single joker "id_iap_joker_sc1" is
// reached from the joker rescue's pay button when no joker is owned.
#include <string>

#include "core/game_root.h"

void GAME_ROOT::ONPURCHASE_APPROVED_DELIVER_GOODS(const std::string& /*product_id*/) {}
