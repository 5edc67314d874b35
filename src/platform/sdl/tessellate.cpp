/*
 * Turns one drawing command into a plain list of triangles, three vertices each, appended to the
 * caller's vector. command() takes the outline, maps it to device pixels and only then fills or
 * strokes it, so the half-pixel rims and one-pixel minimum width below are real pixels whatever
 * the matrix. Fills and strokes first drop repeated points, then share the mitre offsets that keep
 * neighbouring edges joined. Smooth edges come from vertex alpha falling to zero across a thin
 * rim.
 */
#include "platform/sdl/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tess {
namespace {

constexpr double pi = std::numbers::pi;

SDL_Vertex vertex(Point p, SDL_Color c) {
  SDL_Vertex v;
  v.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
  v.color = c;
  v.tex_coord = {0, 0};
  return v;
}

void triangle(std::vector<SDL_Vertex>& out, Point a, Point b, Point c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
  out.push_back(vertex(a, ca));
  out.push_back(vertex(b, cb));
  out.push_back(vertex(c, cc));
}

// Shoelace formula. With y pointing down, a positive result means clockwise on screen: (0,0),
// (1,0), (1,1), (0,1) gives +1.
double signed_area(const std::vector<Point>& p) {
  double area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Positive when o, a, b turn the same way as an outline of positive signed_area; zero when they
// lie on one line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops repeated points (and a closing point equal to the first).
std::vector<Point> cleaned(const std::vector<Point>& points, bool closed) {
  std::vector<Point> out;
  for (const Point& p : points) {
    // A single NaN or infinite coordinate would spread into the area, the centre and the mitres of
    // the whole shape.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!out.empty() && std::hypot(p.x - out.back().x, p.y - out.back().y) < 1e-6) continue;
    out.push_back(p);
  }
  if (closed && out.size() > 1 && std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) < 1e-6)
    out.pop_back();
  return out;
}

// For an outline of positive area this normal points inwards: the top edge (0,0) to (1,0) gives
// (0,1), which is down.
Point normal_of(Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len <= 0) return {0, 0};
  return {-dy / len, dx / len};
}

// Mitre offset direction at each point (scaled so the offset edges sit at distance 1),
// limited to twice the distance on sharp corners.
std::vector<Point> miters(const std::vector<Point>& p, bool closed) {
  size_t n = p.size();
  std::vector<Point> out(n);
  for (size_t i = 0; i < n; ++i) {
    bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
    // The end points of an open line have one edge only and use its normal for both, which makes
    // square-cut ends.
    Point n_prev = has_prev ? normal_of(p[(i + n - 1) % n], p[i]) : Point{};
    Point n_next = has_next ? normal_of(p[i], p[(i + 1) % n]) : Point{};
    if (!has_prev) n_prev = n_next;
    if (!has_next) n_next = n_prev;
    Point m{n_prev.x + n_next.x, n_prev.y + n_next.y};
    double len = std::hypot(m.x, m.y);
    // The path doubles straight back, so the two normals cancel and there is no direction to
    // normalise.
    if (len < 1e-9) {
      out[i] = n_prev;
      continue;
    }
    m = {m.x / len, m.y / len};
    double cos_half = m.x * n_prev.x + m.y * n_prev.y;
    // Moving both edges by 1 moves their corner by 1 / cos(half the turn): about 1.414 for a right
    // angle. From a cosine of 0.5 downwards the length stays at 2, so sharp corners grow no long
    // spikes.
    double scale = cos_half > 0.5 ? 1 / cos_half : 2;
    out[i] = {m.x * scale, m.y * scale};
  }
  return out;
}

// About one segment per 5 pixels of arc: a quarter circle of radius 10 is 15.7 pixels long and
// gets 4.
int segments_for(double radius_px, double sweep) {
  int n = static_cast<int>(std::ceil(radius_px * sweep / 5));
  return std::clamp(n, 2, 96);
}

}  // namespace

std::vector<Point> outline(const Graphics::Command& c, double device_scale) {
  std::vector<Point> out;
  using Kind = Graphics::Command::Kind;
  switch (c.kind) {
    case Kind::Rect:
      out = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
      break;
    case Kind::RoundRect: {
      // Each corner takes at most half the shorter side, so that opposite arcs cannot overlap.
      double r = std::clamp(c.radius, 0.0, std::min(std::fabs(c.w), std::fabs(c.h)) / 2);
      if (r <= 0) {
        Graphics::Command square = c;
        square.kind = Kind::Rect;
        return outline(square, device_scale);
      }
      int n = segments_for(r * device_scale, pi / 2);
      const Point centres[4] = {
          {c.x + c.w - r, c.y + r}, {c.x + c.w - r, c.y + c.h - r}, {c.x + r, c.y + c.h - r}, {c.x + r, c.y + r}};
      for (int corner = 0; corner < 4; ++corner) {
        // The corners run clockwise on screen from the top right, in the order of `centres`. Each
        // arc includes both its end points, and the straight sides are simply the gaps between one
        // arc and the next.
        double start = -pi / 2 + corner * pi / 2;
        for (int i = 0; i <= n; ++i) {
          double t = start + (pi / 2) * i / n;
          out.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
        }
      }
      break;
    }
    case Kind::Circle: {
      int n = std::max(8, segments_for(c.radius * device_scale, 2 * pi));
      for (int i = 0; i < n; ++i) {
        double t = 2 * pi * i / n;
        out.push_back({c.x + c.radius * std::cos(t), c.y + c.radius * std::sin(t)});
      }
      break;
    }
    case Kind::Line:
    case Kind::Polygon:
      out = c.points;
      break;
  }
  return out;
}

std::vector<Point> transformed(const std::vector<Point>& points, const Matrix& m) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back(m.apply(p));
  return out;
}

// Checks that all corners turn the same way. Corners on a straight line are ignored, and a shape
// with no real turn at all is not convex.
bool is_convex(const std::vector<Point>& points) {
  std::vector<Point> p = cleaned(points, true);
  size_t n = p.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    double z = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    if (std::fabs(z) < 1e-9) continue;
    int s = z > 0 ? 1 : -1;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  return sign != 0;
}

void fill_convex(const std::vector<Point>& points, SDL_Color color, std::vector<SDL_Vertex>& out, bool feather_edges) {
  std::vector<Point> p = cleaned(points, true);
  size_t n = p.size();
  if (n < 3 || color.a == 0) return;
  double area = signed_area(p);
  if (std::fabs(area) < 1e-6) return;
  // Outward direction depends on the winding (device y points down).
  double outward = area > 0 ? -1 : 1;
  std::vector<Point> m = miters(p, true);
  // Shapes of 4 square pixels or less get no rim, as moving their edges inwards by half a pixel
  // would eat up much of them.
  double feather = feather_edges && std::fabs(area) > 4 ? 0.5 : 0;
  std::vector<Point> inner(n), outer(n);
  for (size_t i = 0; i < n; ++i) {
    // The edge is moved half a pixel each way, so the fade is centred on the true outline and the
    // shape keeps its apparent size.
    inner[i] = {p[i].x - outward * m[i].x * feather, p[i].y - outward * m[i].y * feather};
    outer[i] = {p[i].x + outward * m[i].x * feather, p[i].y + outward * m[i].y * feather};
  }
  // A fan from the centre: no long thin slivers, which the software rasteriser can leave
  // gaps between.
  Point centre{0, 0};
  for (const Point& q : inner) centre = {centre.x + q.x / n, centre.y + q.y / n};
  for (size_t i = 0; i < n; ++i) triangle(out, centre, inner[i], inner[(i + 1) % n], color, color, color);
  if (feather == 0) return;
  SDL_Color clear = color;
  clear.a = 0;
  // Each edge gets a quad of two triangles, opaque along the inner side and clear along the outer
  // one.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    triangle(out, inner[i], outer[i], outer[j], color, clear, clear);
    triangle(out, inner[i], outer[j], inner[j], color, clear, color);
  }
}

void fill_polygon(const std::vector<Point>& points, SDL_Color color, std::vector<SDL_Vertex>& out) {
  std::vector<Point> p = cleaned(points, true);
  if (p.size() < 3 || color.a == 0) return;
  // Convex shapes take the fan with its feathered edge; the ear clipping below draws hard edges.
  if (is_convex(p)) return fill_convex(p, color, out);
  // Multiplying each cross product by this makes the tests below independent of the winding.
  double orientation = signed_area(p) > 0 ? 1 : -1;
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = idx.size() * idx.size() + 8;
  while (idx.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      Point a = p[ia], b = p[ib], c = p[ic];
      if (cross(a, b, c) * orientation <= 0) continue;  // reflex corner
      bool inside = false;
      for (size_t k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        double d1 = cross(a, b, p[k]) * orientation, d2 = cross(b, c, p[k]) * orientation,
               d3 = cross(c, a, p[k]) * orientation;
        // Points exactly on the border count as inside too, so such an ear is not cut.
        if (d1 >= 0 && d2 >= 0 && d3 >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      triangle(out, a, b, c, color, color, color);
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase has shifted the indices, so the search starts again from the first corner.
      break;
    }
    if (!clipped) break;  // self-intersecting: leave the rest undrawn rather than loop
  }
  if (idx.size() == 3) triangle(out, p[idx[0]], p[idx[1]], p[idx[2]], color, color, color);
}

void stroke(const std::vector<Point>& points, bool closed, double width, SDL_Color color, std::vector<SDL_Vertex>& out,
            bool feather) {
  std::vector<Point> p = cleaned(points, closed);
  if (p.size() < 2 || color.a == 0 || !(width > 0)) return;
  // Closing two points would draw the same segment a second time on the way back.
  if (p.size() == 2) closed = false;
  // Lines thinner than a pixel are drawn one pixel wide and fainter.
  if (width < 1) {
    // A width of 0.5 with alpha 200 becomes one pixel at alpha 100.
    color.a = static_cast<uint8_t>(color.a * width);
    width = 1;
  }
  double hw = width / 2;
  std::vector<Point> m = miters(p, closed);
  size_t n = p.size();
  // Draws the strip between two signed offsets along the mitres, negative ones lying on the other
  // side of the path. Neighbouring edges use the same offset points at their shared corner, so
  // joins have neither gaps nor overlaps from separate end caps.
  auto band = [&](double from, double to, SDL_Color c_from, SDL_Color c_to) {
    size_t edges = closed ? n : n - 1;
    for (size_t i = 0; i < edges; ++i) {
      size_t j = (i + 1) % n;
      Point a0{p[i].x + m[i].x * from, p[i].y + m[i].y * from}, a1{p[i].x + m[i].x * to, p[i].y + m[i].y * to};
      Point b0{p[j].x + m[j].x * from, p[j].y + m[j].y * from}, b1{p[j].x + m[j].x * to, p[j].y + m[j].y * to};
      triangle(out, a0, a1, b1, c_from, c_to, c_to);
      triangle(out, a0, b1, b0, c_from, c_to, c_from);
    }
  };
  if (!feather) return band(-hw, hw, color, color);
  SDL_Color clear = color;
  clear.a = 0;
  // A solid core and a rim of one pixel fading out on each side: coverage stays `width`.
  double core = hw - 0.5;
  if (core > 0) band(-core, core, color, color);
  band(core, core + 1, color, clear);
  band(-core, -core - 1, color, clear);
}

void command(const Graphics::Command& c, const Matrix& m, SDL_Color fill, SDL_Color line,
             std::vector<SDL_Vertex>& out) {
  // Lengths of the mapped unit x and y vectors. The larger one sets the curve segments, so a
  // stretched circle stays smooth along its longer axis.
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  double device_scale = std::max(sx, sy);
  std::vector<Point> shape = transformed(outline(c, device_scale), m);
  bool open_line = c.kind == Graphics::Command::Kind::Line;
  // Axis-aligned rectangles land on pixel edges: left unfeathered they stay crisp.
  bool smooth = !(c.kind == Graphics::Command::Kind::Rect && std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9);
  if (c.filled && !open_line) {
    // Only polygons can be concave; the other outlines go straight to the fan.
    if (c.kind == Graphics::Command::Kind::Polygon)
      fill_polygon(shape, fill, out);
    else
      fill_convex(shape, fill, out, smooth);
  }
  if (c.stroked && c.line_width > 0) {
    // The line width grows by the square root of the area scale and is the same in all directions:
    // scaling by 2 and 8 makes it 4 times wider.
    double width = c.line_width * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    stroke(shape, !open_line, width, line, out, smooth);
  }
}

}  // namespace tess
