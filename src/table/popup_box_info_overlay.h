#pragma once
// The blinking hint over the card row. It lets every tap through.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Box_info_overlay : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Box_info_overlay";
  static constexpr Layer LAYER = Layer::Hint;
  static constexpr auto OPEN = [](auto& root) { root.ACTION_PHASE_LAUNCHER_GAMEPLAY(); };
  POPUP_Box_info_overlay();
  void setup() override;

  std::string box_info_txt;  // input: the hint text (the art's text stays when empty)

  void kill() { close_at_once(); }

private:
  double card_row_y() const;
  void blink();
};
