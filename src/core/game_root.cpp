#include "core/game_root.h"

namespace {
GAME_ROOT* running_root = nullptr;
}

GAME_ROOT::GAME_ROOT() {
  register_fields();
  running_root = this;
}

GAME_ROOT::~GAME_ROOT() {
  if (running_root == this) running_root = nullptr;
}

GAME_ROOT* game_root() { return running_root; }
