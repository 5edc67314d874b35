#pragma once
// The blinking hint over the card row "popup_Box_info_overlay". It lets every tap through.
#include <string>

#include "ui/screen.h"

class POPUP_Box_info_overlay : public Screen {
public:
  POPUP_Box_info_overlay();
  void setup() override;

  std::string box_info_txt;  // input: the hint text (the art's text stays when empty)

  void kill() { close_at_once(); }

private:
  double card_row_y() const;
  void blink();
};
