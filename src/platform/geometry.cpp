/*
 * Does the arithmetic behind placing, bounding and colouring display objects. Matrices and colour
 * transforms compose the same way, with the left operand applied after the argument, so a chain is
 * built from the outermost parent inwards.
 */
#include "platform/geometry.h"

#include <cmath>
#include <limits>

Rect Rect::united(const Rect& o) const {
  // An empty rectangle is ignored altogether, so its position cannot stretch the union towards it.
  if (o.empty()) return *this;
  if (empty()) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  // Written as negated comparisons so that a NaN edge also gives an empty result. Spans 0..10 and
  // 20..30 give l = 20, r = 10, hence width 0.
  if (!(r > l) || !(b > t)) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

Matrix Matrix::operator*(const Matrix& in) const {
  // Order matters: scale 2 times translate 10 gives tx = 20, translate 10 times scale 2 gives tx =
  // 10.
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) {
    // A flattened object covers no area: every point maps to NaN and hits nothing.
    double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan, nan, nan, nan};
  }
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is undone through the inverted linear part: scale 2 with tx = 10 inverts to
  // scale 0.5 with tx = -5, so 30 maps back to 10.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::apply(const Rect& r) const {
  // All four corners are needed, since rotation or skew can make any of them the extreme one.
  const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
  return bounds_of(p, 4);
}

Rect bounds_of(const Point* points, size_t count) {
  if (count == 0) return {};
  double l = points[0].x, t = points[0].y, r = l, b = t;
  for (size_t i = 1; i < count; ++i) {
    l = std::min(l, points[i].x);
    t = std::min(t, points[i].y);
    r = std::max(r, points[i].x);
    b = std::max(b, points[i].y);
  }
  return {l, t, r - l, b - t};
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
  ColorTransform out;
  out.redMultiplier = redMultiplier * in.redMultiplier;
  out.greenMultiplier = greenMultiplier * in.greenMultiplier;
  out.blueMultiplier = blueMultiplier * in.blueMultiplier;
  out.alphaMultiplier = alphaMultiplier * in.alphaMultiplier;
  // The inner offset is scaled too: inner offset 100 under multiplier 0.5 and offset 10 gives 60.
  out.redOffset = in.redOffset * redMultiplier + redOffset;
  out.greenOffset = in.greenOffset * greenMultiplier + greenOffset;
  out.blueOffset = in.blueOffset * blueMultiplier + blueOffset;
  out.alphaOffset = in.alphaOffset * alphaMultiplier + alphaOffset;
  return out;
}

ColorTransform ColorTransform::tint(uint32_t color, double amount) {
  // A non-finite amount means no tint. Alpha is left alone; tint(0xFF0000, 0.25) gives multipliers
  // 0.75 and a red offset of 63.75.
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0, 1.0) : 0.0;
  ColorTransform t;
  t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
  t.redOffset = ((color >> 16) & 0xFF) * amount;
  t.greenOffset = ((color >> 8) & 0xFF) * amount;
  t.blueOffset = (color & 0xFF) * amount;
  return t;
}
