#pragma once
// The classic-games list "POPUP_ALL_BEST_CLASSICS" (its eighteen games are built with the list).
#include "ui/screen.h"

class POPUP_All_best_classics : public PlaceholderScreen {
public:
  POPUP_All_best_classics() : PlaceholderScreen("POPUP_All_best_classics", "Btn_close_ok") {}
  void kill() { close(); }
};
