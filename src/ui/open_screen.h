#pragma once
// Opening, finding and closing screens by type. Every screen type carries its display name as
// `static constexpr std::string_view DISPLAY_NAME`; a screen is added under that name only when
// no child of that name exists.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_root.h"

// What a constructor does when its screen is already open.
enum class WhenOpen {
  Nothing,          // no second instance, no change of layer order
  Reorder,          // restore the layer order (the screen is in the layer list)
  ReorderAndRaise,  // restore the layer order, then bring the open screen (not in the list) to the top
};

template <class T>
concept KeyedScreen = requires {
  { T::DISPLAY_NAME } -> std::convertible_to<std::string_view>;
};

template <KeyedScreen T>
std::string display_name_of() {
  return std::string(T::DISPLAY_NAME);
}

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

// The same, keyed by the type: open_screen<POPUP_IAP>(root, WhenOpen::Reorder).
template <KeyedScreen T, class Configure>
T* open_screen(GAME_ROOT& root, WhenOpen when_open, Configure&& configure) {
  return open_screen<T>(root, display_name_of<T>(), when_open, std::forward<Configure>(configure));
}

template <KeyedScreen T>
T* open_screen(GAME_ROOT& root, WhenOpen when_open) {
  return open_screen<T>(root, display_name_of<T>(), when_open, [](T&) {});
}

// The open screen of type T on `parent` (the root by default), or null.
template <KeyedScreen T>
T* find_screen(const Sprite& parent) {
  return parent.child_as<T>(display_name_of<T>());
}

// Asks the open screen of type T to close itself (its dismiss); false when none is open.
template <KeyedScreen T>
bool close_screen(const Sprite& parent) {
  T* screen = find_screen<T>(parent);
  if (!screen) return false;
  screen->dismiss();
  return true;
}

// True when no two of the screen types share a display name (checked at compile time by the
// list of every screen type in core/screen_registry.cpp).
template <KeyedScreen... Ts>
consteval bool distinct_display_names() {
  const std::string_view names[] = {std::string_view(Ts::DISPLAY_NAME)...};
  for (size_t i = 0; i < sizeof...(Ts); ++i)
    for (size_t j = i + 1; j < sizeof...(Ts); ++j)
      if (names[i] == names[j]) return false;
  return true;
}
