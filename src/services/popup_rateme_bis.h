#pragma once
// The rating prompt "popup_Rateme" (its vote button is built with the rating services).
#include "core/game_root.h"
#include "ui/screen.h"

class POPUP_Rateme_bis : public PlaceholderScreen {
public:
  POPUP_Rateme_bis() : PlaceholderScreen("POPUP_Rateme_bis", "Btn_rateme_Close") {}
  void kill() { close(); }

protected:
  // Its removal lets the starter-offer reminder run again.
  void on_closed() override {
    if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
  }
};
