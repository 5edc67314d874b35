// Constructors of the collection screen and of the three grids it hosts. A request for an open
// one restores the layer order and raises it, so it stays on top and reachable.
#include "core/game_root.h"
#include "rewards/popup_backcard_collection.h"
#include "rewards/popup_background_collection.h"
#include "rewards/popup_packofcards_collection.h"
#include "rewards/popup_section_collection.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCT_POPUP_SECTION_COLLECTION() {
  open_screen<POPUP_section_collection>(*this, WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_BACKCARDS_COLLECTION() {
  open_screen<POPUP_backcard_collection>(*this, WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_BACKGROUND_COLLECTION() {
  open_screen<POPUP_background_collection>(*this, WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_PACKOFCARDS_COLLECTION() {
  open_screen<POPUP_packofcards_collection>(*this, WhenOpen::ReorderAndRaise);
}
