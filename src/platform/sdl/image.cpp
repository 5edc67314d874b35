/*
 * Prepares pictures for drawing by working directly on 32-bit pixels whose top byte is alpha.
 * `make_image` brings a surface to that layout, numbers it and measures its visible part, while
 * the opaque centre is searched for only on request. The other functions work on bare surfaces,
 * before or apart from that wrapping: they add a border, recolour, build a halo or restore
 * straight colours. Some consume the surface they are given and others leave it to the caller, so
 * ownership must be checked for each call.
 */
#include "platform/sdl/image.h"

#include <algorithm>
#include <cmath>

namespace {
// Starts at 1, so the default id 0 never belongs to an image from `make_image`. The counter has no
// lock: make images on one thread at a time.
uint64_t next_image_id = 1;

// The bounds of the visible pixels, and whether all of them within are opaque.
void measure(Image& image) {
  SDL_Surface* s = image.surface;
  // The bounds start inside out, so the first visible pixel sets all four; `x1` still at -1
  // afterwards means that nothing is visible.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  // Only the trimmed box is checked: a transparent margin does not count against opacity, but a
  // single see-through pixel within the box does.
  bool opaque = x1 >= 0;
  for (int y = y0; opaque && y <= y1; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = x0; x <= x1; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  image.trim = x1 >= 0 ? SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1} : SDL_Rect{0, 0, 0, 0};
  image.opaque = opaque;
}

// Grows rows out from the centre row, each narrowing the span of columns opaque in every
// row so far, and keeps the largest rectangle met on the way.
SDL_Rect find_solid(const SDL_Surface* s) {
  const int cx = s->w / 2, cy = s->h / 2;
  auto opaque = [s](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return (row[x] >> 24) == 0xFF;
  };
  // The opaque run through the centre column on row y, narrowed to [lo, hi]; false when none.
  auto run = [&](int y, int& lo, int& hi) {
    if (!opaque(cx, y)) return false;
    // Widens from the centre but never past the span handed in, so the result is opaque in this
    // row and in those already taken. On failure `lo` and `hi` stay untouched.
    int l = cx, r = cx;
    while (l > lo && opaque(l - 1, y)) --l;
    while (r < hi && opaque(r + 1, y)) ++r;
    lo = l;
    hi = r;
    return true;
  };
  SDL_Rect best{0, 0, 0, 0};
  if (s->w <= 0 || s->h <= 0) return best;
  int lo = 0, hi = s->w - 1;
  if (!run(cy, lo, hi)) return best;
  int top = cy, bottom = cy;
  bool up = true, down = true;
  auto consider = [&] {
    const long long area = static_cast<long long>(hi - lo + 1) * (bottom - top + 1);
    // A tie keeps the earlier rectangle. In a 5 x 5 picture lacking its four corner pixels, rows 1
    // to 3 give 5 x 3 = 15; adding rows 0 and 4 narrows the span to 3 x 5 = 15, so {0, 1, 5, 3}
    // stays.
    if (area > static_cast<long long>(best.w) * best.h) best = {lo, top, hi - lo + 1, bottom - top + 1};
  };
  consider();
  while (up || down) {
    // The edge moves only after `run` succeeds. Once a direction fails it stays closed, since a
    // later row would leave a gap in the rectangle.
    if (up) up = top > 0 && run(top - 1, lo, hi) && (--top, true);
    if (down) down = bottom < s->h - 1 && run(bottom + 1, lo, hi) && (++bottom, true);
    consider();
  }
  return best;
}

// Rounds halves up and then limits to a byte: 127.5 gives 128, -3 gives 0 and 300 gives 255.
uint8_t clamp_channel(double v) { return static_cast<uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); }
}  // namespace

Image::~Image() {
  if (surface) SDL_FreeSurface(surface);
}

// The result is kept, an empty one included, so changes made to the pixels after the first call
// are not noticed.
const SDL_Rect& solid_area(Image& image) {
  if (!image.solid_known && image.surface) {
    SDL_LockSurface(image.surface);
    image.solid = find_solid(image.surface);
    SDL_UnlockSurface(image.surface);
  }
  image.solid_known = true;
  return image.solid;
}

ImagePtr make_image(SDL_Surface* surface, bool white) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The passed surface is freed whether or not the conversion worked, so the caller must not
    // touch its pointer again.
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  auto image = std::make_shared<Image>();
  image->surface = surface;
  image->id = next_image_id++;
  image->white = white;
  measure(*image);
  return image;
}

// Hands back the same surface when there is nothing to add or the allocation fails; callers must
// go on with the returned pointer and cannot assume that the border exists.
SDL_Surface* with_border(SDL_Surface* surface, int pad) {
  if (!surface || pad <= 0) return surface;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, surface->w + 2 * pad, surface->h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return surface;
  SDL_FillRect(out, nullptr, 0);
  // Without this the blit could blend onto the transparent ground and darken half-transparent
  // colours; now colour and alpha are copied as they are.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect at{pad, pad, surface->w, surface->h};
  SDL_BlitSurface(surface, nullptr, out, &at);
  SDL_FreeSurface(surface);
  return out;
}

// The source stays with the caller and must already be ARGB8888, as its pixels are read without
// conversion.
SDL_Surface* tinted_copy(SDL_Surface* source, const ColorTransform& ct) {
  if (!source) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Lookup tables: one per channel, so the pass is a few loads per pixel.
  uint8_t lut_r[256], lut_g[256], lut_b[256], lut_a[256];
  for (int i = 0; i < 256; ++i) {
    // With multiplier 0.5 and offset 10, a channel of 200 becomes 110.
    lut_r[i] = clamp_channel(i * ct.redMultiplier + ct.redOffset);
    lut_g[i] = clamp_channel(i * ct.greenMultiplier + ct.greenOffset);
    lut_b[i] = clamp_channel(i * ct.blueMultiplier + ct.blueOffset);
    lut_a[i] = clamp_channel(i + ct.alphaOffset);
  }
  SDL_LockSurface(source);
  for (int y = 0; y < source->h; ++y) {
    const auto* src =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + y * source->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < source->w; ++x) {
      uint32_t p = src[x];
      uint32_t a = lut_a[p >> 24];
      uint32_t r = lut_r[(p >> 16) & 0xFF], g = lut_g[(p >> 8) & 0xFF], b = lut_b[p & 0xFF];
      dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(source);
  return out;
}

SDL_Surface* halo_surface(SDL_Surface* source, const std::vector<HaloCopy>& copies, int pad) {
  if (!source || pad < 0 || pad > 256) return nullptr;
  int w = source->w + 2 * pad, h = source->h + 2 * pad;
  // What shows through after all copies: the product of (1 - copy coverage).
  std::vector<float> through(static_cast<size_t>(w) * static_cast<size_t>(h), 1.0f);
  SDL_LockSurface(source);
  for (const HaloCopy& c : copies) {
    // Offsets are rounded to whole pixels and shifted by `pad`: a `dx` of 2.5 with a pad of 4
    // starts at column 7. Parts that fall outside the padded size are cut off.
    int ox = static_cast<int>(std::lround(c.dx)) + pad, oy = static_cast<int>(std::lround(c.dy)) + pad;
    float a = static_cast<float>(std::clamp(c.alpha, 0.0, 1.0)) / 255.0f;
    for (int y = 0; y < source->h; ++y) {
      int ty = y + oy;
      if (ty < 0 || ty >= h) continue;
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + y * source->pitch);
      float* dst = through.data() + static_cast<size_t>(ty) * w;
      for (int x = 0; x < source->w; ++x) {
        uint32_t sa = row[x] >> 24;
        int tx = x + ox;
        if (sa == 0 || tx < 0 || tx >= w) continue;
        // Two copies of an opaque pixel at alpha 0.5 leave 0.5 x 0.5 = 0.25 showing through, which
        // becomes alpha 191 below. Being a product, it does not depend on the order of the copies.
        dst[tx] *= 1.0f - a * static_cast<float>(sa);
      }
    }
  }
  SDL_UnlockSurface(source);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) {
      uint32_t a = clamp_channel(255.0 * (1.0 - through[static_cast<size_t>(y) * w + x]));
      row[x] = (a << 24) | 0xFFFFFF;
    }
  }
  return out;
}

// Changes the surface in place, so it must run once per blend: a second pass would brighten the
// colours again.
void unpremultiply(SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4) return;
  const SDL_PixelFormat* f = surface->format;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      uint8_t r, g, b, a;
      SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
      // Alpha 0 would divide by zero and holds no colour to recover; at 255 the division would
      // change nothing.
      if (a == 0 || a == 255) continue;
      // Adding `a / 2` rounds to nearest: a channel of 64 at alpha 128 gives 16384 / 128 = 128.
      // The limit catches channels larger than their alpha.
      auto up = [a](uint8_t c) { return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
      row[x] = SDL_MapRGBA(f, up(r), up(g), up(b), a);
    }
  }
  SDL_UnlockSurface(surface);
}
