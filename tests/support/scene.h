#pragma once
// Builds a test scene: a new display object of type T placed at (x, y) under `parent`.
#include <memory>

#include "platform/display.h"

template <class T>
std::shared_ptr<T> add_at(Sprite& parent, double x, double y) {
  auto o = std::make_shared<T>();
  o->x = x;
  o->y = y;
  parent.addChild(o);
  return o;
}
