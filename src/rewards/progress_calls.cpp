// The reward screens a level-up and a completed daily mission open. A request for an open one
// restores the layer order and raises it, so OPEN and THANKS stay on top and reachable.
#include "core/game_root.h"
#include "rewards/popup_reward_screen_dailymission.h"
#include "rewards/popup_reward_screen_levelup.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCT_POPUP_LEVELUP_REWARD() {
  open_screen<POPUP_reward_screen_levelup>(*this, WhenOpen::ReorderAndRaise);
}

void GAME_ROOT::CONSTRUCT_POPUP_DAILYMISSION_REWARD() {
  open_screen<POPUP_reward_screen_dailymission>(*this, WhenOpen::ReorderAndRaise);
}
