#pragma once
// Points, rectangles, affine matrices and colour transforms of the display tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Rect united(const Rect& o) const;
  Rect intersected(const Rect& o) const;
};

// The smallest rectangle holding every point; an empty one for no points.
Rect bounds_of(const Point* points, size_t count);

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix operator*(const Matrix& inner) const;  // this applied after inner
  Matrix inverted() const;
  Rect apply(const Rect& r) const;  // axis-aligned bounds of the transformed rectangle
};

// Per-channel multipliers and offsets (offsets in 0..255 units), as on the 2D runtimes.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
  bool identity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  ColorTransform concat(const ColorTransform& inner) const;  // this applied after inner
  // A tint towards `color` of strength `amount` (0..1): a dimmed button is tint(0x000000, 0.6).
  static ColorTransform tint(uint32_t color, double amount);
};

// Filters are data; the renderer draws them (glow and outline on text and pictures).
struct Filter {
  enum class Kind { Glow, Outline, DropShadow } kind = Kind::Glow;
  uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blur = 6;
  double strength = 2;
  double distance = 0;  // drop shadow only
};
