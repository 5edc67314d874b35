#pragma once
// Screens of our own classes take their artwork from a symbol of the catalogue.
#include <string>

#include "platform/display.h"

// Moves the content of a fresh instance of `symbol` into `into`, so that the symbol's named
// children become the screen's own. A symbol with several frames is kept whole instead, as the
// child "art", so that its frames still play.
void adopt_symbol(Sprite& into, const std::string& symbol);
