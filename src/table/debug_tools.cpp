// The debug overlay toggle: the overlay and the bar's three inert cheat buttons.
#include "core/game_root.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"

namespace {
void show_cheats(GAME_ROOT& root, bool shown) {
  auto* bar = find_named_sprite<BOTTOM_HUD_Actionphase>(root);
  if (!bar) return;
  if (root.Debug_stats_memory_fps) root.Debug_stats_memory_fps->visible = shown;
  for (const char* name : {"btn_cheat_GIFT", "btn_cheatLVL", "btn_cheat_PURCHASE"})
    if (DisplayObject* button = bar->getChildByName(name)) button->visible = shown;
}
}  // namespace

void GAME_ROOT::Show_cheat_debug() { show_cheats(*this, true); }

void GAME_ROOT::Hide_cheat_debug() { show_cheats(*this, false); }
