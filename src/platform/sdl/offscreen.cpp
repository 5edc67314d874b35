/*
 * Draws the display tree into memory through SDL's software renderer and hands the result out as
 * PNG files, pixel vectors or the contents of a Bitmap. OffscreenRenderer holds a surface, an SDL
 * renderer on it and a TreeRenderer, made in that order, so the tree exists only when every step
 * succeeded, and its presence is what ok() reports. Each draw ends the tree's frame and flushes
 * SDL, after which the surface can be read. draw_to_bitmap builds the same chain for a single
 * object and tears it down again.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/bitmap_draw.h"
#include "platform/display.h"
#include "platform/sdl/image.h"
#include "platform/sdl/render.h"
#include "platform/sdl/renderer.h"

namespace {

// A surface at this limit both ways takes 8192 * 8192 * 4 bytes, 256 MiB.
constexpr int max_side = 8192;

// SDL_Init(0) starts no subsystem, so no display is needed. The static keeps the first outcome,
// failure included.
bool init_core() {
  static bool ok = SDL_WasInit(0) != 0 || SDL_Init(0) == 0;
  return ok;
}

// Extra room around the object for its filters' copies.
double filter_margin(const DisplayObject& object) {
  // A filter with blur 10, strength 3 and distance 4 needs max(10, 6, 14) + 2 = 16; the reach is
  // capped at 64, so the margin stays between 2 and 66.
  double margin = 2;
  for (const Filter& f : object.filters) {
    double d = std::max({f.blur, f.strength * 2, f.distance + f.blur});
    if (std::isfinite(d)) margin = std::max(margin, std::min(d, 64.0) + 2);
  }
  return margin;
}

std::vector<uint32_t> read_rgba(SDL_Surface* surface) {
  std::vector<uint32_t> out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
  if (!rgba) return out;
  out.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because the pitch may be wider than w * 4 bytes. RGBA8888 is a
    // packed format, so each value reads 0xRRGGBBAA whatever the byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    std::copy(row, row + rgba->w, out.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
  }
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

struct OffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TreeRenderer> tree;
  ~Impl() {
    // The tree destroys its textures, which needs the renderer alive, and the renderer draws into
    // the surface, so they go in this order.
    tree.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  if (!init_core() || width <= 0 || height <= 0 || width > max_side || height > max_side) return;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) return;
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    std::fprintf(stderr, "render: no software renderer: %s\n", SDL_GetError());
    return;
  }
  impl_->tree = std::make_unique<TreeRenderer>(impl_->renderer, impl_->surface);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const { return impl_->tree != nullptr; }
int OffscreenRenderer::width() const { return impl_->surface ? impl_->surface->w : 0; }
int OffscreenRenderer::height() const { return impl_->surface ? impl_->surface->h : 0; }

void OffscreenRenderer::draw(Stage& stage, uint32_t background) {
  if (!ok()) return;
  impl_->tree->draw_stage(stage, background);
  impl_->tree->end_frame();
  // SDL may hold draw commands back in a batch; without the flush save_png() and pixels() could
  // read a surface that lacks them.
  SDL_RenderFlush(impl_->renderer);
}

void OffscreenRenderer::draw(Stage& stage, uint32_t background, const Presentation& p) {
  if (!ok()) return;
  impl_->tree->draw_stage(stage, background, p);
  impl_->tree->end_frame();
  SDL_RenderFlush(impl_->renderer);
}

bool OffscreenRenderer::hidden_under(const DisplayObject& object, const Rect& area, const Presentation& p) {
  return ok() && impl_->tree->hidden_under(object, area, p);
}

void OffscreenRenderer::set_subtree_caching(bool on) {
  if (ok()) impl_->tree->set_subtree_caching(on);
}

void OffscreenRenderer::set_direct_blending(bool on) {
  if (ok()) impl_->tree->set_direct_blending(on);
}

void OffscreenRenderer::set_hidden_culling(bool on) {
  if (ok()) impl_->tree->set_hidden_culling(on);
}

void OffscreenRenderer::set_damage_tracking(bool on) {
  if (ok()) impl_->tree->set_damage_tracking(on);
}

std::vector<int> OffscreenRenderer::last_damage() const {
  if (!ok()) return {0, 0, 0, 0};
  SDL_Rect r = impl_->tree->last_damage();
  return {r.x, r.y, r.w, r.h};
}

RenderStats OffscreenRenderer::stats() const { return ok() ? impl_->tree->stats() : RenderStats{}; }

bool OffscreenRenderer::save_png(const std::string& path) const {
  if (!ok()) return false;
  return IMG_SavePNG(impl_->surface, path.c_str()) == 0;
}

std::vector<uint32_t> OffscreenRenderer::pixels() const {
  if (!ok()) return {};
  return read_rgba(impl_->surface);
}

bool render_stage_to_png(Stage& stage, const std::string& path) {
  OffscreenRenderer renderer(stage.stageWidth(), stage.stageHeight());
  if (!renderer.ok()) return false;
  renderer.draw(stage);
  if (!renderer.save_png(path)) {
    std::fprintf(stderr, "render: cannot save the screenshot: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  // After a failed conversion pixels is empty while width and height are still set, so the return
  // value rests on pixels.
  pixels = read_rgba(s);
  width = s->w;
  height = s->h;
  SDL_FreeSurface(s);
  return !pixels.empty();
}

bool draw_to_bitmap(const DisplayObject& object, Bitmap& out, double scale) {
  if (!init_core() || !(scale > 0) || !std::isfinite(scale)) return false;
  Rect b = object.local_bounds();
  double margin = filter_margin(object);
  // With bounds x = -10, width 100, no filters and scale 2, b becomes x = -12, width 104: the
  // surface is 208 wide and tx is 24, which puts -12 at pixel 0.
  b = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
  if (!std::isfinite(b.width) || !std::isfinite(b.height) || b.empty()) return false;
  int w = static_cast<int>(std::ceil(b.width * scale)), h = static_cast<int>(std::ceil(b.height * scale));
  if (w <= 0 || h <= 0 || w > max_side || h > max_side) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  SDL_FillRect(surface, nullptr, 0);
  bool done = false;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner block ends the tree's life before SDL_DestroyRenderer, since its destructor
      // destroys textures of that renderer.
      TreeRenderer tree(renderer, surface);
      Matrix m;
      m.a = m.d = scale;
      m.tx = -b.x * scale;
      m.ty = -b.y * scale;
      tree.draw_object_content(object, m);
    }
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    // Blending onto transparent pixels leaves premultiplied colour behind.
    unpremultiply(surface);
    out.pixels = read_rgba(surface);
    out.pixel_width = w;
    out.pixel_height = h;
    out.art_x = b.x;
    out.art_y = b.y;
    // Taken from the rounded-up pixel size, not from b: a width of 10.3 at scale 1 gives 11 pixels
    // and an art_width of 11, so one pixel stays 1 / scale units.
    out.art_width = w / scale;
    out.art_height = h / scale;
    done = true;
  }
  SDL_FreeSurface(surface);
  return done;
}

void install_desktop_bitmap_drawer() {
  install_bitmap_drawer(
      [](const DisplayObject& object, Bitmap& out, double scale) { return draw_to_bitmap(object, out, scale); });
}
