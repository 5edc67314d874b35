#pragma once
// Opening, finding and closing screens by type. Every screen type carries its display name as
// `static constexpr std::string_view DISPLAY_NAME`; a screen is added under that name only when
// no child of that name exists.
#include <memory>
#include <string>
#include <string_view>

#include "core/game_root.h"
#include "ui/screen_traits.h"

// What a constructor does when its screen is already open.
enum class WhenOpen {
  Nothing,          // no second instance, no change of layer order
  Raise,            // bring the open screen to the top, the layer order unchanged
  Reorder,          // restore the layer order (the screen is in the layer list)
  ReorderAndRaise,  // restore the layer order, then bring the open screen (not in the list) to the top
};

template <KeyedScreen T>
std::string display_name_of() {
  return std::string(T::DISPLAY_NAME);
}

// Brings `open` to the top of the root after a re-order, when the re-order left it below.
void raise_open_screen(GAME_ROOT& root, DisplayObject* open, WhenOpen when_open);

// Adds a new T under T::DISPLAY_NAME on top of the root after `configure` has set its position and
// inputs, when no child of that name is open; returns the screen, the open one or the new one.
template <KeyedScreen T, class Configure>
T* open_screen(GAME_ROOT& root, WhenOpen when_open, Configure&& configure) {
  const std::string name = display_name_of<T>();
  if (DisplayObject* open = root.getChildByName(name)) {
    raise_open_screen(root, open, when_open);
    return dynamic_cast<T*>(open);
  }
  auto screen = std::make_shared<T>();
  screen->name = name;
  configure(*screen);
  root.addChild(screen);
  return screen.get();
}

template <KeyedScreen T>
T* open_screen(GAME_ROOT& root, WhenOpen when_open) {
  return open_screen<T>(root, when_open, [](T&) {});
}

// The open screen of type T on `parent` (the root by default), or null.
template <KeyedScreen T>
T* find_screen(const Sprite& parent) {
  return parent.child_as<T>(display_name_of<T>());
}

// The child of `parent` under T's display name, whatever its class, or null.
template <KeyedScreen T>
DisplayObject* find_named(const Sprite& parent) {
  return parent.getChildByName(display_name_of<T>());
}
template <KeyedScreen T>
Sprite* find_named_sprite(const Sprite& parent) {
  return dynamic_cast<Sprite*>(find_named<T>(parent));
}

// Asks the open screen of type T to close itself (its dismiss); false when none is open.
template <KeyedScreen T>
bool close_screen(const Sprite& parent) {
  T* screen = find_screen<T>(parent);
  if (!screen) return false;
  screen->dismiss();
  return true;
}
