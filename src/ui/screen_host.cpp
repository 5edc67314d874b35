/*
 * Remembers the host constructed last, which host_of falls back on when an object has no host
 * above it.
 */
#include "ui/screen_host.h"

namespace {
ScreenHost* running = nullptr;
}

ScreenHost::ScreenHost() { running = this; }

ScreenHost::~ScreenHost() {
  // Destroying an older host leaves a newer one registered.
  if (running == this) running = nullptr;
}

ScreenHost* running_host() { return running; }

ScreenHost* host_of(const DisplayObject& object) {
  for (Sprite* p = object.parent(); p; p = p->parent())
    if (auto* host = dynamic_cast<ScreenHost*>(p)) return host;
  return running;
}
