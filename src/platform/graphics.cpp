/*
 * Records drawing calls as a list of commands, which bounds() and hits() later walk. Style calls
 * only change the current state; base() copies that state into each new command, so later style
 * changes leave recorded shapes untouched. open_line_ and open_polygon_ are indices of the
 * commands that lineTo() is still extending, or -1 for none. version_ rises when the recorded
 * drawing changes, so a new method that edits commands_ must raise it too.
 */
#include <algorithm>
#include <cmath>

#include "platform/display.h"

void Graphics::clear() {
  commands_.clear();
  filling_ = false;
  line_width_ = 0;
  pen_ = {};
  open_line_ = open_polygon_ = -1;
  ++version_;
}

void Graphics::lineStyle(double thickness, uint32_t color, double line_alpha) {
  line_width_ = std::isfinite(thickness) && thickness > 0 ? thickness : 0;
  line_color_ = color;
  line_alpha_ = line_alpha;
  // A recorded Line keeps one style, so the next lineTo() must start a new one.
  open_line_ = -1;
}

void Graphics::beginFill(uint32_t color, double fill_alpha) {
  filling_ = true;
  fill_color_ = color;
  fill_alpha_ = fill_alpha;
  open_polygon_ = -1;
}

void Graphics::endFill() {
  filling_ = false;
  // Only the polygon ends here; an open line goes on as the same path.
  open_polygon_ = -1;
}

Graphics::Command Graphics::base(Command::Kind kind) const {
  Command c{};
  c.kind = kind;
  c.filled = filling_;
  c.fill_color = fill_color_;
  c.fill_alpha = fill_alpha_;
  c.stroked = line_width_ > 0;
  c.line_color = line_color_;
  c.line_alpha = line_alpha_;
  c.line_width = line_width_;
  return c;
}

void Graphics::drawRect(double x, double y, double w, double h) {
  Command c = base(Command::Kind::Rect);
  // Negative sizes are turned round: x = 10, w = -4 is stored as x = 6, w = 4, since contains()
  // needs positive sizes.
  c.x = w < 0 ? x + w : x;
  c.y = h < 0 ? y + h : y;
  c.w = std::fabs(w);
  c.h = std::fabs(h);
  commands_.push_back(std::move(c));
  open_line_ = open_polygon_ = -1;
  ++version_;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipse) {
  // drawRect() normalises the box, ends open paths and raises the version; its command is then
  // changed in place.
  drawRect(x, y, w, h);
  Command& c = commands_.back();
  c.kind = Command::Kind::RoundRect;
  // The argument is a corner diameter. It is halved and capped at half the shorter side: a 100 by
  // 20 box with ellipse 60 gets radius 10, not 30.
  double r = std::isfinite(ellipse) ? ellipse / 2 : 0;
  c.radius = std::clamp(r, 0.0, std::min(c.w, c.h) / 2);
}

void Graphics::drawCircle(double x, double y, double radius) {
  Command c = base(Command::Kind::Circle);
  c.x = x;
  c.y = y;
  c.radius = std::fabs(radius);
  // x and y stay the centre, while w and h hold the diameter.
  c.w = c.h = 2 * c.radius;
  commands_.push_back(std::move(c));
  open_line_ = open_polygon_ = -1;
  ++version_;
}

void Graphics::moveTo(double x, double y) {
  pen_ = {x, y};
  // A jump ends both paths, so each contour of one fill becomes its own polygon.
  open_line_ = open_polygon_ = -1;
}

void Graphics::lineTo(double x, double y) {
  Point to{x, y};
  if (line_width_ > 0) {
    // With a line style and a fill both active, one call extends two commands. The path starts at
    // the pen, and an index is kept because push_back may move the commands in memory.
    if (open_line_ < 0) {
      Command c = base(Command::Kind::Line);
      c.filled = false;
      c.points = {pen_};
      commands_.push_back(std::move(c));
      open_line_ = static_cast<int>(commands_.size()) - 1;
    }
    commands_[open_line_].points.push_back(to);
  }
  if (filling_) {
    if (open_polygon_ < 0) {
      Command c = base(Command::Kind::Polygon);
      c.stroked = false;  // its outline is drawn by the Line above
      c.points = {pen_};
      commands_.push_back(std::move(c));
      open_polygon_ = static_cast<int>(commands_.size()) - 1;
    }
    commands_[open_polygon_].points.push_back(to);
  }
  pen_ = to;
  ++version_;
}

namespace {

Rect points_bounds(const std::vector<Point>& pts) { return bounds_of(pts.data(), pts.size()); }

bool in_polygon(const std::vector<Point>& pts, Point p) {
  bool inside = false;
  // j starts at the last point, so the closing edge is tested without repeating the first point.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // Even-odd rule: each edge crossed to the right of the point flips the result. The two y tests
    // must differ, which rules out horizontal edges and so a division by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool in_round_rect(const Graphics::Command& c, Point p) {
  if (!Rect{c.x, c.y, c.w, c.h}.contains(p.x, p.y)) return false;
  double r = c.radius;
  // Finds the nearest point of the box shrunk by the radius. In a 20 by 20 box at the origin with
  // radius 5, (1,1) is measured from (5,5): 32 > 25, a miss; (2,2) gives 18, a hit.
  double cx = std::clamp(p.x, c.x + r, c.x + c.w - r);
  double cy = std::clamp(p.y, c.y + r, c.y + c.h - r);
  double dx = p.x - cx, dy = p.y - cy;
  return dx * dx + dy * dy <= r * r;
}

}  // namespace

// Lines reach half their width beyond the path.
Rect Graphics::bounds() const {
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
  for (const Command& c : commands_) {
    Rect box;
    switch (c.kind) {
      case Command::Kind::Rect:
      case Command::Kind::RoundRect:
        box = {c.x, c.y, c.w, c.h};
        break;
      case Command::Kind::Circle:
        box = {c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius};
        break;
      case Command::Kind::Line:
      case Command::Kind::Polygon:
        box = points_bounds(c.points);
        break;
    }
    // Widening comes before the empty test, or a level line would be dropped: (0,0) to (10,0) at
    // width 4 becomes a box 14 by 4.
    if (c.stroked) {
      double h = c.line_width / 2;
      box = {box.x - h, box.y - h, box.width + 2 * h, box.height + 2 * h};
    }
    if (box.empty()) continue;
    l = any ? std::min(l, box.x) : box.x;
    t = any ? std::min(t, box.y) : box.y;
    r = any ? std::max(r, box.right()) : box.right();
    b = any ? std::max(b, box.bottom()) : box.bottom();
    any = true;
  }
  return any ? Rect{l, t, r - l, b - t} : Rect{};
}

bool Graphics::hits(Point p) const {
  for (const Command& c : commands_) {
    // Only filled areas catch the pointer, strokes do not. Fill alpha is not consulted, so a fully
    // transparent fill still counts as a hit.
    if (!c.filled) continue;
    switch (c.kind) {
      case Command::Kind::Rect:
        if (Rect{c.x, c.y, c.w, c.h}.contains(p.x, p.y)) return true;
        break;
      case Command::Kind::RoundRect:
        if (in_round_rect(c, p)) return true;
        break;
      case Command::Kind::Circle: {
        double dx = p.x - c.x, dy = p.y - c.y;
        if (dx * dx + dy * dy <= c.radius * c.radius) return true;
        break;
      }
      case Command::Kind::Polygon:
        if (c.points.size() >= 3 && in_polygon(c.points, p)) return true;
        break;
      case Command::Kind::Line:
        break;
    }
  }
  return false;
}
