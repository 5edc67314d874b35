#pragma once
// The rising glow that the main menu raises over its clover card every second: twenty glow
// balls in a row that fade in after a short random delay, rise and vanish; the effect removes
// itself after the last one. It takes no taps, so the card beneath stays playable.
#include <string_view>

#include "platform/display.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class glowball_energy : public Sprite, public FloatingPiece {
public:
  static constexpr std::string_view DISPLAY_NAME = "glow_energy";
  static constexpr auto OPEN = [](auto& root) { root.MAIN_MENU_LAUNCHER(); };
  glowball_energy();
  std::string class_name() const override { return "glowball_energy"; }
  void setup() override;  // makes the particles once the effect has a parent

  static constexpr int particle_count = 20;

private:
  void particle_done(const std::string& name);
  int done_ = 0;
};
