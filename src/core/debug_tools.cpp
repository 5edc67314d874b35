// The settings button and the debug overlay toggle: the fifth opening made while the bar
// exists shows the overlay and the bar's three inert cheat buttons, then each opening flips them.
#include "core/game_root.h"
#include "ui/root_names.h"

namespace {
void show_cheats(GAME_ROOT& root, bool shown) {
  auto* bar = dynamic_cast<Sprite*>(root.getChildByName(root_names::BAR));
  if (!bar) return;
  if (root.Debug_stats_memory_fps) root.Debug_stats_memory_fps->visible = shown;
  for (const char* name : {"btn_cheat_GIFT", "btn_cheatLVL", "btn_cheat_PURCHASE"})
    if (DisplayObject* button = bar->getChildByName(name)) button->visible = shown;
}
}  // namespace

void GAME_ROOT::Show_cheat_debug() { show_cheats(*this, true); }

void GAME_ROOT::Hide_cheat_debug() { show_cheats(*this, false); }

void GAME_ROOT::Open_Setting_popup() {
  if (auto* bar = dynamic_cast<Sprite*>(getChildByName(root_names::BAR)))
    if (DisplayObject* button = bar->getChildByName("BTN_Settings")) Bounce_motion_effect(button);
  PlaySoundFX_Click_standard();
  GLB_Backstage_counter += 1;
  if (GLB_Backstage_counter > 4) {
    Show_cheat_debug();
    GLB_Backstage_counter = 3;
  } else {
    Hide_cheat_debug();
  }
  // Already open: brought to the top, so it cannot stay lost under the main menu.
  if (DisplayObject* open = getChildByName("Popup_Settings")) {
    setChildIndex(open, numChildren() - 1);
    return;
  }
  if (DisplayPtr settings = create_settings_screen()) {
    settings->name = "Popup_Settings";
    settings->x = 0;
    settings->y = 0;
    addChild(settings);
  }
}
