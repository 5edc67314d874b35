#include "platform/sdl/presentation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

Presentation fit_stage(int stage_w, int stage_h, int window_w, int window_h) {
  Presentation p;
  p.stage_w = stage_w;
  p.stage_h = stage_h;
  p.window_w = window_w;
  p.window_h = window_h;
  if (stage_w <= 0 || stage_h <= 0 || window_w <= 0 || window_h <= 0) return p;
  // The tighter direction decides: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, a shown width
  // of 1440 and x = 240.
  p.scale = std::min(static_cast<double>(window_w) / stage_w, static_cast<double>(window_h) / stage_h);
  // Whole-pixel offsets keep a 1:1 stage on the pixel grid; the shown stage never spills.
  p.x = std::floor((window_w - stage_w * p.scale) / 2);
  p.y = std::floor((window_h - stage_h * p.scale) / 2);
  return p;
}

StageSize layout_size(int window_w, int window_h) {
  if (window_w <= 0 || window_h <= 0) return {window_w, window_h};
  const int64_t w = window_w, h = window_h;
  // Squarer than 4:3 (a tall window): the width kept, the height of a 4:3 stage.
  if (w * 3 < h * 4) return {window_w, static_cast<int>(std::max<int64_t>(1, w * 3 / 4))};
  // Wider than 20:9: the height kept, the width of a 20:9 stage.
  if (w * 9 > h * 20) return {static_cast<int>(std::max<int64_t>(1, h * 20 / 9)), window_h};
  return {window_w, window_h};
}

std::vector<Rect> Presentation::margins() const {
  std::vector<Rect> out;
  Rect s = stage_rect();
  double right = s.right(), bottom = s.bottom();
  auto add = [&](double rx, double ry, double rw, double rh) {
    if (rw >= 0.5 && rh >= 0.5) out.push_back({rx, ry, rw, rh});
  };
  add(0, 0, window_w, s.y);                     // above
  add(0, bottom, window_w, window_h - bottom);  // below
  add(0, s.y, s.x, s.height);                   // left
  add(right, s.y, window_w - right, s.height);  // right
  return out;
}
