#pragma once
// The joker rescue: shown after a lost double-up pick that may be rescued.
// Paying one joker turns the loss into a tie; closing lets the loss stand.
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_joker_doubleup : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_JOKER_DOUBLEUP";
  static constexpr Layer LAYER = Layer::JokerRescue;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_JOKER_DOUBLEUP(); };
  POPUP_joker_doubleup() : Screen("POPUP_joker_doubleup", "POPUP_joker_doubleup") {}
  void setup() override;

  // The pay button: one owned joker rescues; with none, the single-joker product (not on the
  // desktop build, where it does nothing).
  void Call_Pay_joker();
  // The close button: the lost double-up ends.
  void Call_close();
  // Backdrop fades out in 0.19 s, the box shrinks to 0.3 and fades out in 0.2 s, then the screen
  // leaves the root. Runs once; taps during it are ignored.
  void kill();

  static constexpr const char* single_joker_product = "id_iap_joker_sc1";

private:
  DisplayObject* pay_ = nullptr;
};
