// Constructors of the play screen's joker rescue, and the press bounce.
#include "core/game_root.h"
#include "platform/services.h"
#include "table/popup_joker_doubleup.h"
#include "ui/open_screen.h"

// When the rescue is already open, only the layer order is restored and the open screen keeps its
// state.
void GAME_ROOT::CONSTRUCT_POPUP_JOKER_DOUBLEUP() {
  open_screen<POPUP_joker_doubleup>(*this, "POPUP_JOKER_DOUBLEUP", WhenOpen::Reorder);
}

void GAME_ROOT::Bounce_motion_effect(DisplayObject* target) {
  if (!target) return;
  kill_tweens_of(target);
  // The jump to 0.8 is immediate; the tween then ends at DEVICE_RATIO whatever scale the target
  // had before.
  target->scaleX = target->scaleY = 0.8;
  if (auto shared = target->weak_from_this().lock())
    tween(shared, 0.2, {.scaleX = DEVICE_RATIO, .scaleY = DEVICE_RATIO}, Ease::QuartOut);
}
