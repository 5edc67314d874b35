// Closing the shop's notices and offers by name from the lobby road.
#include "core/game_root.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_missing_credit.h"

// Each calls the open screen's own close.
void GAME_ROOT::close_popup_missing_credit() {
  if (auto* s = child_as<POPUP_missing_credit>("popup_missing_credit")) s->kill();
}
void GAME_ROOT::close_popup_Exclusive_starter() {
  if (auto* s = child_as<POPUP_Exclusive_starter_bis>("popup_Exclusive_starter")) s->kill_popup_starter_offer();
}
