// The shop catalogue.
#include "core/game_root.h"

// Loads the catalogue from "ARRAY_IAP_DICTIONNARY" or builds it (lands with the shop catalogue).
void GAME_ROOT::INIT_GLB_ARRAY_IAP_DICTIONNARY() {}
