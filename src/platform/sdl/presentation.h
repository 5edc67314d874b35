#pragma once
// How the stage is shown in a window of another size. The stage keeps the size the game
// laid itself out for; the window shows it scaled uniformly to fit and centred, and the
// margins around it show the full-screen backgrounds that reach beyond the stage.
#include <vector>

#include "platform/geometry.h"

struct Presentation {
  double scale = 1;     // window pixels per stage unit
  double x = 0, y = 0;  // window position of the stage's top-left corner (whole pixels)
  int window_w = 0, window_h = 0;
  int stage_w = 0, stage_h = 0;

  Matrix matrix() const { return {scale, 0, 0, scale, x, y}; }
  Point to_stage(Point window) const { return {(window.x - x) / scale, (window.y - y) / scale}; }
  Point to_window(Point stage) const { return {x + stage.x * scale, y + stage.y * scale}; }
  // The stage's area in the window.
  Rect stage_rect() const { return {x, y, stage_w * scale, stage_h * scale}; }
  // The parts of the window outside the stage (none when the stage fills it).
  std::vector<Rect> margins() const;
  bool identity() const { return scale == 1 && x == 0 && y == 0; }
};

// The largest uniform scale that shows the whole stage in the window, centred. A stage or
// window without area gives scale 1 at the origin.
Presentation fit_stage(int stage_w, int stage_h, int window_w, int window_h);

// The stage size the game lays itself out for in a window of this size: the window's own size
// when its shape lies between 4:3 and 20:9 (landscape), else the largest size of the nearest of
// those two shapes inside the window, which then shows it letterboxed. A window without area
// gives its size as it is.
struct StageSize {
  int width = 0, height = 0;
};
StageSize layout_size(int window_w, int window_h);
