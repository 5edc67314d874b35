// What the main menu asks of the rewards: the claim badge (the collection screen's constructor
// is with the collections').
#include "core/game_root.h"
#include "ui/parts.h"

// No game waits to be claimed any more as far as the menu shows: the flag drops and the open
// menu hides its claim badge.
void GAME_ROOT::INIT_DAILY_GAME_NOTIF_UNLOCKED() {
  GLB_DAILY_GAME_TO_UNLOCK_READY = false;
  if (Sprite* menu = main_menu())
    if (DisplayObject* badge = need_part(*menu, menu->class_name(), "UI_box/Notif_Claim_Game")) badge->visible = false;
}
