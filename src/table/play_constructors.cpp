// Constructors of the play screen's bar, boxes and joker rescue, and the press bounce.
#include "core/game_root.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "table/info_boxes.h"
#include "table/popup_joker_doubleup.h"
#include "ui/open_screen.h"

// Puts the bar's origin on the stage's bottom edge. A call while the bar is open changes nothing,
// so it does not move the bar either.
void GAME_ROOT::CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE() {
  open_screen<BOTTOM_HUD_Actionphase>(*this, WhenOpen::Nothing,
                                      [](auto& bar) { bar.y = services().stage->stageHeight(); });
}

// The lambda runs before the box joins the root, so it is added already centred across the stage
// and scaled.
void GAME_ROOT::CONSTRUCTOR_INFO_BOX_RESULT() {
  open_screen<INFO_BOX_results>(*this, WhenOpen::Nothing, [this](auto& box) {
    box.x = services().stage->stageWidth() / 2.0;
    box.scaleX = box.scaleY = DEVICE_RATIO;
  });
}

void GAME_ROOT::CONSTRUCTOR_INFO_BOX_WIN() {
  open_screen<INFO_BOX_win>(*this, WhenOpen::Nothing, [this](auto& box) { box.scaleX = box.scaleY = DEVICE_RATIO; });
}

// A second call builds no second rescue but restores the root's layer order.
void GAME_ROOT::CONSTRUCT_POPUP_JOKER_DOUBLEUP() { open_screen<POPUP_joker_doubleup>(*this, WhenOpen::Reorder); }

void GAME_ROOT::Bounce_motion_effect(DisplayObject* target) {
  if (!target) return;
  // A press in mid-bounce would otherwise leave two tweens driving the same scale.
  kill_tweens_of(target);
  // Both 0.8 and the end value DEVICE_RATIO are absolute scales, so a target that rested at
  // another scale ends at DEVICE_RATIO.
  target->scaleX = target->scaleY = 0.8;
  if (auto shared = target->weak_from_this().lock())
    tween(shared, 0.2, {.scaleX = DEVICE_RATIO, .scaleY = DEVICE_RATIO}, Ease::QuartOut);
}
