#pragma once
// What the game knows of a screen type, read from the class itself:
//   static constexpr std::string_view DISPLAY_NAME = "...";   its child name on the root
//   static constexpr Layer LAYER = Layer::...;                 its place in the layer order (optional)
//   static constexpr Reminders HOLDS_BACK = ...;               reminders that wait while it is open (optional)
//   static constexpr auto OPEN = [](auto& root) { ... };       how the every-screen test opens it
//     (or [](auto& root, auto&& settle), when pending set-ups must run midway)
// Each subsystem folder lists its screens once (FOLDER_screens.h); the lists are joined in
// game/all_screens.h, and the duplicate-name check, the layer order, the held-back reminders and
// the every-screen test iterate that list.
#include <concepts>
#include <cstdint>
#include <string_view>

// The root's ordered layers, bottom first. Screens name their layer; the other pieces of the
// play screen (the backgrounds, the pay-table area, the board, the debug read-out) are placed by
// the root. Screens without a layer float above the piece they were opened over.
enum class Layer : uint8_t {
  None,
  PlayBackground,
  FloorBottom,
  DebugStats,
  ResultBox,
  PayTable,
  Board,
  Bar,
  PurchaseNotice,
  WinBox,
  Hint,
  MainMenu,
  Shop,
  StarterOffer,
  ConnectionBonus,
  CoinBand,
  Rating,
  JokerRescue,
  TournamentLobby,
  TournamentRewardEnd,
  MissingCoins,
};

// True for the layers made visible when they are raised.
constexpr bool shown_when_raised(Layer layer) {
  switch (layer) {
    case Layer::PlayBackground:
    case Layer::FloorBottom:
    case Layer::Bar:
    case Layer::PurchaseNotice:
    case Layer::WinBox:
    case Layer::Hint:
      return true;
    default:
      return false;
  }
}

// The scheduler's reminders, which wait while one of the screens holding them back is open.
enum class ReminderKind : uint8_t { ConnectionBonus = 1, Gift = 2, StarterOffer = 4 };
using Reminders = uint8_t;
constexpr Reminders operator|(ReminderKind a, ReminderKind b) { return Reminders(uint8_t(a) | uint8_t(b)); }
constexpr Reminders reminders(ReminderKind a) { return Reminders(a); }

template <class T>
concept KeyedScreen = requires {
  { T::DISPLAY_NAME } -> std::convertible_to<std::string_view>;
};

template <KeyedScreen T>
constexpr Layer layer_of() {
  if constexpr (requires { T::LAYER; })
    return T::LAYER;
  else
    return Layer::None;
}

template <KeyedScreen T>
constexpr bool holds_back(ReminderKind reminder) {
  if constexpr (requires { T::HOLDS_BACK; })
    return (T::HOLDS_BACK & uint8_t(reminder)) != 0;
  else
    return false;
}

// A list of screen types; lists join with `join_t`.
template <KeyedScreen... Ts>
struct ScreenList {
  template <class F>
  static constexpr void each(F&& f) {
    (f.template operator()<Ts>(), ...);
  }
  static constexpr size_t size = sizeof...(Ts);
};

template <class... Lists>
struct Join;
template <KeyedScreen... As>
struct Join<ScreenList<As...>> {
  using type = ScreenList<As...>;
};
template <KeyedScreen... As, KeyedScreen... Bs, class... Rest>
struct Join<ScreenList<As...>, ScreenList<Bs...>, Rest...> {
  using type = typename Join<ScreenList<As..., Bs...>, Rest...>::type;
};
template <class... Lists>
using join_t = typename Join<Lists...>::type;

// True when no two of the listed screens share a display name, nor a layer.
template <KeyedScreen... Ts>
consteval bool distinct_names_and_layers(ScreenList<Ts...>) {
  const std::string_view names[] = {std::string_view(Ts::DISPLAY_NAME)...};
  const Layer layers[] = {layer_of<Ts>()...};
  for (size_t i = 0; i < sizeof...(Ts); ++i)
    for (size_t j = i + 1; j < sizeof...(Ts); ++j)
      if (names[i] == names[j] || (layers[i] != Layer::None && layers[i] == layers[j])) return false;
  return true;
}
