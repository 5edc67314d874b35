// The settings button: the fifth opening made while the bar exists shows the debug overlay and
// the bar's three inert cheat buttons, then each opening flips them.
#include "core/game_root.h"
#include "lobby/popup_settings.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

void GAME_ROOT::Open_Setting_popup() {
  if (auto* bar = find_named_sprite<BOTTOM_HUD_Actionphase>(*this))
    if (DisplayObject* button = need_part(*bar, bar->class_name(), "BTN_Settings")) Bounce_motion_effect(button);
  PlaySoundFX_Click_standard();
  GLB_Backstage_counter += 1;
  if (GLB_Backstage_counter > 4) {
    Show_cheat_debug();
    GLB_Backstage_counter = 3;
  } else {
    Hide_cheat_debug();
  }
  // Already open: brought to the top, so it cannot stay lost under the main menu.
  open_screen<POPUP_Settings>(*this, WhenOpen::Raise);
}
