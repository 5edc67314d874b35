#pragma once
// Every screen the game opens from the lobby and the table, each opened the way the game opens
// it, and the values that push their texts and gauges to their ends. The every-screen test,
// the text-bounds test and the gallery all go through these.
#include <functional>
#include <string>
#include <vector>

#include "core/game_root.h"

struct ScreenOpening {
  const char* what;
  std::function<void(GAME_ROOT&)> open;
  bool over_table = false;  // the game shows it over the play screen
};
// Opens the play screen as the menu's PLAY does (straight from the root without a menu).
void open_play_screen(GAME_ROOT& root);
const std::vector<ScreenOpening>& lobby_and_table_openings();
// Every screen class of the game's list, each opened as its class says, named by its display name.
const std::vector<ScreenOpening>& listed_screen_openings();

// The values a screen is shown at: as a player meets them, at their largest (largest amounts
// and counts, the longest name, full gauges) or at zero (no money, empty gauges).
enum class ScreenValues { Ordinary, Largest, Zero };
const char* values_name(ScreenValues values);
// Sets the root's fields to `values` and builds the main menu again so that it shows them.
void apply_screen_values(GAME_ROOT& root, ScreenValues values);
