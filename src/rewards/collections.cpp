// The three collections: card backs, table backgrounds and packs of cards.
#include "core/game_root.h"

// Each loads its collection from its store or builds it from the built-in table (lands with
// the collections).
void GAME_ROOT::INIT_GLB_ARRAY_ITEMS_COLLECTION_DICTIONNARY() {}
void GAME_ROOT::INIT_GLB_ARRAY_BACKGROUND_COLLECTION_DICTIONNARY() {}
void GAME_ROOT::INIT_GLB_ARRAY_PACKOFCARDS_COLLECTION_DICTIONNARY() {}
