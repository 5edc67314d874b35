// Constructors of the play screen's bar and boxes.
#include "core/game_root.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "table/info_boxes.h"
#include "ui/open_screen.h"

void GAME_ROOT::CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE() {
  open_screen<BOTTOM_HUD_Actionphase>(*this, "bottom_HUD_Actionphase", WhenOpen::Nothing,
                                      [](auto& bar) { bar.y = services().stage->stageHeight(); });
}

void GAME_ROOT::CONSTRUCTOR_INFO_BOX_RESULT() {
  open_screen<INFO_BOX_results>(*this, "info_BOX_results", WhenOpen::Nothing, [this](auto& box) {
    box.x = services().stage->stageWidth() / 2.0;
    box.scaleX = box.scaleY = DEVICE_RATIO;
  });
}

void GAME_ROOT::CONSTRUCTOR_INFO_BOX_WIN() {
  open_screen<INFO_BOX_win>(*this, "info_BOX_win", WhenOpen::Nothing,
                            [this](auto& box) { box.scaleX = box.scaleY = DEVICE_RATIO; });
}
