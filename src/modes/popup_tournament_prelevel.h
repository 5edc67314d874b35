#pragma once
// The tournament lobby "POPUP_TOURNAMENT_PRELEVEL" (its prizes, lists and play button are built
// with the tournament).
#include "ui/screen.h"

class POPUP_TOURNAMENT_Prelevel : public PlaceholderScreen {
public:
  POPUP_TOURNAMENT_Prelevel() : PlaceholderScreen("POPUP_TOURNAMENT_Prelevel", "Btn_Close") {}
  void kill() { close(); }
};
