#pragma once
// Opening, finding and closing screens by type. Every screen type carries its display name as
// `static constexpr std::string_view DISPLAY_NAME`; a screen is added under that name only when
// no child of that name exists.
#include <memory>
#include <string>
#include <string_view>

#include "ui/screen_host.h"
#include "ui/screen_traits.h"

// What a constructor does when its screen is already open.
enum class WhenOpen {
  Nothing,          // no second instance, no change of layer order
  Raise,            // bring the open screen to the top, the layer order unchanged
  Reorder,          // restore the layer order (the screen is in the layer list)
  ReorderAndRaise,  // restore the layer order, then bring the open screen (not in the list) to the top
  AddAnother,       // add one more (effects that may overlap their earlier ones)
};

// Where a new screen goes on the root: on top (the default), just below the topmost child, or
// just above a given child of the root.
struct Placement {
  enum class Kind { Top, BelowTopmost, Above };
  Kind kind = Kind::Top;
  const DisplayObject* over = nullptr;
  static Placement below_topmost() { return {Kind::BelowTopmost, nullptr}; }
  static Placement above(const DisplayObject& child) { return {Kind::Above, &child}; }
};

// Adds `screen` to the root at `placement`.
void place_screen(ScreenHost& root, std::shared_ptr<DisplayObject> screen, const Placement& placement);

template <KeyedScreen T>
std::string display_name_of() {
  return std::string(T::DISPLAY_NAME);
}

// Brings `open` to the top of the root after a re-order, when the re-order left it below.
void raise_open_screen(ScreenHost& root, DisplayObject* open, WhenOpen when_open);

// Adds a new T under T::DISPLAY_NAME to the root at `placement` (on top by default) after
// `configure` has set its position and inputs, when no child of that name is open (or always,
// for AddAnother); returns the screen, the open one or the new one.
template <KeyedScreen T, class Configure>
T* open_screen(ScreenHost& root, WhenOpen when_open, Configure&& configure, const Placement& placement = {}) {
  const std::string name = display_name_of<T>();
  if (when_open != WhenOpen::AddAnother)
    if (DisplayObject* open = root.getChildByName(name)) {
      raise_open_screen(root, open, when_open);
      return dynamic_cast<T*>(open);
    }
  auto screen = std::make_shared<T>();
  screen->name = name;
  configure(*screen);
  place_screen(root, screen, placement);
  return screen.get();
}

template <KeyedScreen T>
T* open_screen(ScreenHost& root, WhenOpen when_open) {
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
