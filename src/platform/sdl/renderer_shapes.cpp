// Vector shapes of the tree renderer. A drawing is rasterised once at the scale in force
// and then drawn as a picture: the software renderer pays for every blended triangle, and
// most of the game's shapes (panels, buttons, frames) never change.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/color.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/tessellate.h"

namespace {

// Longest side, in pixels, of a picture that is kept; larger drawings go through draw_geometry
// each time.
constexpr double max_raster_side = 4096;

// Folds the bytes in one by one, xor then multiply, so their order counts; h carries the result of
// earlier calls.
uint64_t mix(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}
// Hashes the raw bytes of v, so T must be a type without padding.
template <class T>
uint64_t mix(uint64_t h, T v) {
  return mix(h, &v, sizeof v);
}

uint64_t hash_commands(const Graphics& g) {
  uint64_t h = 1469598103934665603ull;
  for (const Graphics::Command& c : g.commands()) {
    h = mix(h, static_cast<int>(c.kind));
    for (double v : {c.x, c.y, c.w, c.h, c.radius, c.fill_alpha, c.line_alpha, c.line_width}) h = mix(h, v);
    // The flags take bits 0 and 1, the fill colour starts at bit 8 and the line colour at bit 36,
    // so 24-bit colours do not overlap.
    h = mix(h, static_cast<uint64_t>(c.filled) | static_cast<uint64_t>(c.stroked) << 1 |
                   static_cast<uint64_t>(c.fill_color) << 8 | static_cast<uint64_t>(c.line_color) << 36);
    h = mix(h, c.points.size());
    if (!c.points.empty()) h = mix(h, c.points.data(), c.points.size() * sizeof(Point));
  }
  return h;
}

// Steps of 1/4096 let nearly equal matrices share a picture: 1.0001 gives 4096, just as 1.0 does,
// while 1.0002 gives 4097.
int64_t key_part(double v) { return static_cast<int64_t>(std::llround(std::clamp(v, -1e6, 1e6) * 4096)); }

double max_line_width(const Graphics& g) {
  double w = 0;
  for (const auto& c : g.commands())
    if (c.stroked && std::isfinite(c.line_width)) w = std::max(w, c.line_width);
  return w;
}

}  // namespace

uint64_t graphics_content_hash(const Graphics& g) { return hash_commands(g); }

// Finds or makes the picture for a drawing at one scale and rotation. An entry without an image
// stays cached too, so a drawing that could not be rasterised is not tried again while its entry
// lives.
const TreeRenderer::ShapeEntry& TreeRenderer::shape_for(const Graphics& g, const Matrix& m) {
  // The translation is left out of the key, so a shape that only moves keeps its picture.
  ShapeKey key{hash_commands(g), key_part(m.a), key_part(m.b), key_part(m.c), key_part(m.d)};
  auto found = shapes_.find(key);
  if (found != shapes_.end()) {
    found->second.used = frame_;
    return found->second;
  }
  ShapeEntry& entry = shapes_[key];
  entry.used = frame_;
  Matrix linear = m;
  linear.tx = linear.ty = 0;
  double pad = max_line_width(g) + 2;
  Rect b = g.bounds();
  Rect device = linear.apply(Rect{b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad});
  // Tested before the casts below, since converting NaN or infinity to int is undefined.
  if (!std::isfinite(device.x) || !std::isfinite(device.y) || device.width > max_raster_side ||
      device.height > max_raster_side)
    return entry;
  // Rounding outwards covers partly touched pixels: a left edge at -3.4 and a right edge at 6.6
  // give origin -4 and width 11.
  entry.origin_x = static_cast<int>(std::floor(device.x));
  entry.origin_y = static_cast<int>(std::floor(device.y));
  int w = static_cast<int>(std::ceil(device.right())) - entry.origin_x;
  int h = static_cast<int>(std::ceil(device.bottom())) - entry.origin_y;
  if (w <= 0 || h <= 0) return entry;
  // Moves the drawing's corner to the surface's first pixel; draw_graphics adds the origin back
  // when placing the picture.
  linear.tx = -entry.origin_x;
  linear.ty = -entry.origin_y;
  std::vector<SDL_Vertex> vertices;
  // Colours are rasterised untransformed, so one picture serves every colour transform.
  const ColorTransform none;
  for (const auto& c : g.commands())
    tess::command(c, linear, transformed_color(c.fill_color, c.fill_alpha, none),
                  transformed_color(c.line_color, c.line_alpha, none), vertices);
  if (vertices.empty()) return entry;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return entry;
  SDL_FillRect(surface, nullptr, 0);
  if (SDL_Renderer* scratch = SDL_CreateSoftwareRenderer(surface)) {
    SDL_SetRenderDrawBlendMode(scratch, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(scratch, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    // SDL may queue draw calls, so the pixels are forced out before they are read.
    SDL_RenderFlush(scratch);
    SDL_DestroyRenderer(scratch);
    // White at alpha 128 lands as colour 128, alpha 128; dividing the alpha back out restores 255,
    // or the next blend would darken it again.
    unpremultiply(surface);  // blended onto transparent pixels
    entry.image = make_image(surface);
  } else {
    SDL_FreeSurface(surface);
  }
  return entry;
}

void TreeRenderer::draw_graphics(const Graphics& g, const State& s) {
  if (g.commands().empty()) return;
  double pad = std::max(1.0, max_line_width(g));
  Rect b = g.bounds();
  b = {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
  // Culling comes before shape_for, so a drawing off the target is neither rasterised nor marked
  // as used.
  if (!visible_on_target(s.m.apply(b))) return;
  const ShapeEntry& shape = shape_for(g, s.m);
  if (!shape.image) return draw_geometry(g, s);
  // Drawn at whole device pixels, through the colour transform like any picture.
  State at = s;
  at.m = Matrix{};
  // Halves round upwards on both sides of zero: 10.5 becomes 11 and -0.5 becomes 0. The matrix
  // keeps no scale, as the picture already has it.
  at.m.tx = std::floor(s.m.tx + 0.5) + shape.origin_x;
  at.m.ty = std::floor(s.m.ty + 0.5) + shape.origin_y;
  Rect dest{0, 0, static_cast<double>(shape.image->w()), static_cast<double>(shape.image->h())};
  // The copies go first so that the picture itself lands on top.
  draw_filter_copies(shape.image, dest, at);
  draw_image(shape.image, dest, at);
}

// Straight to triangles on the target: for drawings too large to keep as a picture.
void TreeRenderer::draw_geometry(const Graphics& g, const State& s) {
  vertices_.clear();
  for (const auto& c : g.commands()) {
    // No picture is drawn later to carry the colour transform, so it goes into the vertex colours
    // here.
    SDL_Color fill = transformed_color(c.fill_color, c.fill_alpha, s.ct);
    SDL_Color line = transformed_color(c.line_color, c.line_alpha, s.ct);
    tess::command(c, s.m, fill, line, vertices_);
  }
  if (vertices_.empty()) return;
  ++stats_.leaf_draws;
  // Starts from a real vertex; an empty rectangle at 0,0 would stretch the area to the origin.
  Rect drawn{vertices_[0].position.x, vertices_[0].position.y, 0, 0};
  for (const SDL_Vertex& v : vertices_) {
    double x0 = std::min<double>(drawn.x, v.position.x), y0 = std::min<double>(drawn.y, v.position.y);
    double x1 = std::max<double>(drawn.right(), v.position.x), y1 = std::max<double>(drawn.bottom(), v.position.y);
    drawn = {x0, y0, x1 - x0, y1 - y0};
  }
  // Noted with a pixel to spare on each side, and before skip_draw can return, so a skipped
  // drawing is still recorded.
  note_drawn({drawn.x - 1, drawn.y - 1, drawn.width + 2, drawn.height + 2});
  apply_clip(s.clip);
  if (skip_draw(drawn)) return;
  // Fully opaque triangles need no blending (a large saving in the software renderer).
  bool opaque = std::all_of(vertices_.begin(), vertices_.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  // The blend mode belongs to the renderer, not to the call, so it is put back for later draws.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws a framed box with a centred label, going through draw_graphics so the box is cached like
// other shapes.
void TreeRenderer::draw_placeholder(const std::string& label, const Rect& box, const State& s) {
  Graphics g;
  g.lineStyle(1, 0xB0B0B0);
  g.beginFill(0x3A3A3A, 0.6);
  g.drawRect(box.x, box.y, box.width, box.height);
  State plain = s;
  plain.filters = nullptr;
  draw_graphics(g, plain);
  // The longer of the two transformed axes, so text is rasterised finely enough for the larger
  // scale.
  double scale = std::max(std::hypot(s.m.a, s.m.b), std::hypot(s.m.c, s.m.d));
  double size = std::min(12.0, box.height / 3);
  int px = static_cast<int>(std::lround(size * scale));
  // Below 6 pixels only the box is shown; this also keeps px from being zero in the division
  // below.
  if (px < 6) return;
  ImagePtr img = text_image(label, px, true, 0);
  if (!img) return;
  // Brings text pixels back to box units: a box 30 high gives size 10, scale 2 gives px 20, so k
  // is 0.5.
  double k = size / px, w = img->w() * k, h = img->h() * k;
  if (w > box.width) {
    h *= box.width / w;
    w = box.width;
  }
  draw_image(img, {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h}, plain, 0xE0E0E0);
}
