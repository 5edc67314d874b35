#include "core/game_root.h"

#include "core/root_guard.h"
#include "platform/services.h"

GAME_ROOT::GAME_ROOT() {
  register_fields();
  set_game(this);
}

// From here on the kit finds no root here: screens closing as the tree goes see none.
GAME_ROOT::~GAME_ROOT() { set_game(nullptr); }

GAME_ROOT* game_root() {
  ScreenHost* host = running_host();
  return host ? host->game() : nullptr;
}

GAME_ROOT* root_of(const DisplayObject& object) {
  ScreenHost* host = host_of(object);
  return host ? host->game() : nullptr;
}

CallHandle GAME_ROOT::after(double seconds, const std::string& tag, std::function<void()> fn) {
  return delayed_call(seconds, std::move(fn), root_owner(this), tag);
}

void GAME_ROOT::cancel_after(const std::string& tag) {
  // An empty tag cancels nothing, so untagged calls stay pending.
  if (!tag.empty()) scheduler().cancel_calls(root_owner(this).lock().get(), tag);
}
