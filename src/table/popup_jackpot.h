#pragma once
// The jackpot screen "popup_jackpot": the amount won, and a collect button that closes it.
#include "table/screen.h"

class POPUP_jackpot : public Screen {
public:
  POPUP_jackpot() : Screen("POPUP_jackpot", "POPUP_jackpot") {}
  void setup() override;
  void kill() { close(); }
};
