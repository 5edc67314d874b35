#pragma once
// A short self-closing flash notice over the pay table, with sparks: `grow_box_in()` lets taps
// through to the play under it and grows its box "UI_box" in; `create_glowballs()` scatters
// `num_glow_balll` blinking sparks of random sizes within the spread around the notice's
// centre, each removed 0.3 s after a random delay of up to 0.5 s; `KILL()` closes it.
#include <cstdint>
#include <string>

#include "ui/screen.h"

class SparkFlash : public Screen {
public:
  explicit SparkFlash(const std::string& class_name) : Screen(class_name, class_name) {}

  void create_glowballs();
  void kill_ball(DisplayObject* ball);
  double getRandom(double min, double max) const;
  void KILL();

  int32_t num_glow_balll = 4;
  int32_t spacing_X = 100;
  int32_t spacing_Y = 100;

protected:
  void grow_box_in();

  DisplayObject* box_ = nullptr;
};
