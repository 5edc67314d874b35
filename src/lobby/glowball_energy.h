#pragma once
// The rising glow that the main menu raises over its clover card every second: twenty glow
// balls in a row that fade in after a short random delay, rise and vanish; the effect removes
// itself after the last one. It takes no taps, so the card beneath stays playable.
//
// The balls' draws and times are fixed when the effect starts, but the balls themselves are
// built only once something looks at the stage (a frame, a script's query): a glow that nobody
// sees costs its draws and one timed end, not twenty objects and forty tweens a second. In
// the window, the balls that would rise wholly under an opaque screen (the tournament lobby
// over the menu) are built only once they would show.
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class glowball_energy : public Sprite, public FloatingPiece {
public:
  static constexpr std::string_view DISPLAY_NAME = "glow_energy";
  static constexpr auto OPEN = [](auto& root) { root.MAIN_MENU_LAUNCHER(); };
  glowball_energy();
  std::string class_name() const override { return "glowball_energy"; }
  void setup() override;  // draws the balls' courses once the effect has a parent
  void build_deferred() override;

  static constexpr int particle_count = 20;

private:
  struct Ball {
    double alpha;     // the alpha it fades in to
    double start_ms;  // on the timeline: when it fades in and starts to rise
    double rise_to;   // its last y
    bool built;
  };
  static constexpr double fade_seconds = 0.01, rise_seconds = 0.5;
  std::vector<Ball> balls_;
};
