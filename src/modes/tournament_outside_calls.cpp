// The tournament's analytics event; an empty stand-in until the analytics event lands in
// src/services (its owner removes this one).
#include "core/game_root.h"

void GAME_ROOT::SEND_AMPLITUDE_TOURNAMENT_DATA() {}
