#pragma once
// Gives a piece of a screen's art a class of its own: a new T built from the same catalogue
// symbol takes the art child's place, name, transform, visibility and depth.
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/services.h"

template <class T>
T* adopt_part(Sprite& parent, const std::string& name, const std::string& symbol) {
  DisplayObject* old = parent.getChildByName(name);
  if (!old) return nullptr;
  if (auto* done = dynamic_cast<T*>(old)) return done;
  auto part = std::make_shared<T>();
  // A class that builds its own art in its constructor is not built a second time.
  if (part->numChildren() == 0 && services().symbols.has(symbol)) services().symbols.build_into(*part, symbol);
  part->name = name;
  part->x = old->x;
  part->y = old->y;
  part->scaleX = old->scaleX;
  part->scaleY = old->scaleY;
  part->rotation = old->rotation;
  part->alpha = old->alpha;
  part->visible = old->visible;
  part->mouseEnabled = old->mouseEnabled;
  const int at = parent.getChildIndex(old);
  parent.removeChild(old);
  parent.addChildAt(part, at);
  return part.get();
}
