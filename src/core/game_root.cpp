/*
 * Tracks the running root through its constructor and destructor, and ties delayed calls to the
 * root as their owner.
 */
#include "core/game_root.h"

#include "core/root_guard.h"
#include "platform/services.h"

namespace {
GAME_ROOT* running_root = nullptr;
}

GAME_ROOT::GAME_ROOT() {
  register_fields();
  running_root = this;
}

GAME_ROOT::~GAME_ROOT() {
  // Destroying an older root must not clear the pointer to a newer one.
  if (running_root == this) running_root = nullptr;
}

GAME_ROOT* game_root() { return running_root; }

GAME_ROOT* root_of(const DisplayObject& object) {
  for (Sprite* p = object.parent(); p; p = p->parent())
    if (auto* r = dynamic_cast<GAME_ROOT*>(p)) return r;
  return game_root();
}

CallHandle GAME_ROOT::after(double seconds, const std::string& tag, std::function<void()> fn) {
  return delayed_call(seconds, std::move(fn), root_owner(this), tag);
}

void GAME_ROOT::cancel_after(const std::string& tag) {
  // An empty tag cancels nothing, so untagged calls stay pending.
  if (!tag.empty()) scheduler().cancel_calls(root_owner(this).lock().get(), tag);
}
