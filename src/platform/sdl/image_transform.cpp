// Pictures resampled under a rotation, skew or mirroring, so the software renderer can
// draw them as plain copies (its textured triangles cost many times more per pixel).
#include <algorithm>
#include <cmath>

#include "platform/sdl/image.h"

namespace {

constexpr double max_turned_side = 4096;

// Channels of one source pixel times its alpha (0..255 * 0..255); zero outside the picture.
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

Premul premul(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 0) return {};
  return {static_cast<float>(a), static_cast<float>(((p >> 16) & 0xFF) * a), static_cast<float>(((p >> 8) & 0xFF) * a),
          static_cast<float>((p & 0xFF) * a)};
}

const uint32_t* row_of(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
}

Premul fetch(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  return premul(row_of(s, y)[x]);
}

// The columns [lo, hi) of a row where a coordinate t0 + x * dt lies within (low, high), with
// a column to spare on each side (the exact test is made per pixel).
void narrow(double t0, double dt, double low, double high, int& lo, int& hi) {
  if (dt == 0) {
    if (!(t0 > low - 1e-9 && t0 < high + 1e-9)) hi = lo;
    return;
  }
  double x0 = (low - t0) / dt, x1 = (high - t0) / dt;
  if (x1 < x0) std::swap(x0, x1);
  if (!std::isfinite(x0) || !std::isfinite(x1)) return;
  lo = std::max(lo, static_cast<int>(std::clamp(std::floor(x0) - 1, -1.0, 1e6)));
  hi = std::min(hi, static_cast<int>(std::clamp(std::ceil(x1) + 2, -1.0, 1e6)));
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
  const int sw = source->w, sh = source->h;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    // Only the columns whose centres can fall on the picture are sampled: a turned picture
    // leaves the corners of its bounds empty.
    double py = origin_y + y + 0.5, px = origin_x + 0.5;
    int lo = 0, hi = w;
    narrow(inverse.a * px + inverse.c * py + inverse.tx - 0.5, inverse.a, -1, sw, lo, hi);
    narrow(inverse.b * px + inverse.d * py + inverse.ty - 0.5, inverse.b, -1, sh, lo, hi);
    lo = std::clamp(lo, 0, w);
    hi = std::clamp(hi, lo, w);
    std::fill(row, row + lo, 0u);
    std::fill(row + hi, row + w, 0u);
    for (int x = lo; x < hi; ++x) {
      // Bilinear sample of the source at this device pixel's centre.
      Point q = inverse.apply(Point{origin_x + x + 0.5, origin_y + y + 0.5});
      double u = q.x - 0.5, v = q.y - 0.5;
      if (!(u > -1 && v > -1 && u < sw && v < sh)) {
        row[x] = 0;
        continue;
      }
      int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0);
      Premul p00, p10, p01, p11;
      if (x0 >= 0 && y0 >= 0 && x0 + 1 < sw && y0 + 1 < sh) {
        const uint32_t *top = row_of(source, y0) + x0, *bottom = row_of(source, y0 + 1) + x0;
        if (((top[0] | top[1] | bottom[0] | bottom[1]) >> 24) == 0) {
          row[x] = 0;
          continue;
        }
        p00 = premul(top[0]);
        p10 = premul(top[1]);
        p01 = premul(bottom[0]);
        p11 = premul(bottom[1]);
      } else {
        p00 = fetch(source, x0, y0);
        p10 = fetch(source, x0 + 1, y0);
        p01 = fetch(source, x0, y0 + 1);
        p11 = fetch(source, x0 + 1, y0 + 1);
      }
      auto mix = [&](float Premul::*c) {
        float top = p00.*c + (p10.*c - p00.*c) * fx, bottom = p01.*c + (p11.*c - p01.*c) * fx;
        return top + (bottom - top) * fy;
      };
      float a = mix(&Premul::a);
      if (a < 0.5f) {
        row[x] = 0;
        continue;
      }
      float k = 1.0f / a;
      row[x] = channel(a) << 24 | channel(mix(&Premul::r) * k) << 16 | channel(mix(&Premul::g) * k) << 8 |
               channel(mix(&Premul::b) * k);
    }
  }
  SDL_UnlockSurface(source);
  return out;
}
