#pragma once
// The guarded constructor every screen constructor of the root follows: a screen is added under
// its display name only when no child of that name exists.
#include <memory>
#include <string>

#include "core/game_root.h"

// What a constructor does when its screen is already open.
enum class WhenOpen {
  Nothing,          // no second instance, no change of layer order
  Reorder,          // restore the layer order (the screen is in the layer list)
  ReorderAndRaise,  // restore the layer order, then bring the open screen (not in the list) to the top
};

// Brings `open` to the top of the root after a re-order, when the re-order left it below.
void raise_open_screen(GAME_ROOT& root, DisplayObject* open, WhenOpen when_open);

// Adds a new T named `name` on top of the root after `configure` has set its position and
// inputs; returns it, or null when a screen of that name was already open.
template <class T, class Configure>
T* open_screen(GAME_ROOT& root, const std::string& name, WhenOpen when_open, Configure&& configure) {
  if (DisplayObject* open = root.getChildByName(name)) {
    raise_open_screen(root, open, when_open);
    return nullptr;
  }
  auto screen = std::make_shared<T>();
  screen->name = name;
  configure(*screen);
  root.addChild(screen);
  return screen.get();
}

template <class T>
T* open_screen(GAME_ROOT& root, const std::string& name, WhenOpen when_open) {
  return open_screen<T>(root, name, when_open, [](T&) {});
}
