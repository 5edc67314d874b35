// Pictures resampled under a rotation, skew or mirroring, so the software renderer can
// draw them as plain copies (its textured triangles cost many times more per pixel).
#include <algorithm>
#include <cmath>

#include "platform/sdl/image.h"

namespace {

constexpr double max_turned_side = 4096;

// Premultiplied channels of one source pixel; zero outside the picture.
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

Premul fetch(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  float a = static_cast<float>(p >> 24);
  if (a == 0) return {};
  float k = a / 255.0f;
  return {a, static_cast<float>((p >> 16) & 0xFF) * k, static_cast<float>((p >> 8) & 0xFF) * k,
          static_cast<float>(p & 0xFF) * k};
}

uint32_t channel(float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

}  // namespace

SDL_Surface* turned_surface(SDL_Surface* source, const Matrix& linear, int& origin_x, int& origin_y) {
  if (!source || source->w <= 0 || source->h <= 0) return nullptr;
  Rect bounds = linear.apply(Rect{0, 0, static_cast<double>(source->w), static_cast<double>(source->h)});
  if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !(bounds.width <= max_turned_side) ||
      !(bounds.height <= max_turned_side))
    return nullptr;
  Matrix inverse = linear.inverted();
  if (!std::isfinite(inverse.a) || !std::isfinite(inverse.b) || !std::isfinite(inverse.c) || !std::isfinite(inverse.d))
    return nullptr;
  origin_x = static_cast<int>(std::floor(bounds.x));
  origin_y = static_cast<int>(std::floor(bounds.y));
  int w = static_cast<int>(std::ceil(bounds.right())) - origin_x;
  int h = static_cast<int>(std::ceil(bounds.bottom())) - origin_y;
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_LockSurface(source);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) {
      // Bilinear sample of the source at this device pixel's centre.
      Point q = inverse.apply(Point{origin_x + x + 0.5, origin_y + y + 0.5});
      double u = q.x - 0.5, v = q.y - 0.5;
      if (!(u > -1 && v > -1 && u < source->w && v < source->h)) {
        row[x] = 0;
        continue;
      }
      int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0);
      Premul p00 = fetch(source, x0, y0), p10 = fetch(source, x0 + 1, y0);
      Premul p01 = fetch(source, x0, y0 + 1), p11 = fetch(source, x0 + 1, y0 + 1);
      auto mix = [&](float Premul::*c) {
        float top = p00.*c + (p10.*c - p00.*c) * fx, bottom = p01.*c + (p11.*c - p01.*c) * fx;
        return top + (bottom - top) * fy;
      };
      float a = mix(&Premul::a);
      if (a < 0.5f) {
        row[x] = 0;
        continue;
      }
      float k = 255.0f / a;
      row[x] = channel(a) << 24 | channel(mix(&Premul::r) * k) << 16 | channel(mix(&Premul::g) * k) << 8 |
               channel(mix(&Premul::b) * k);
    }
  }
  SDL_UnlockSurface(source);
  return out;
}
