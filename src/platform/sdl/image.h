#pragma once
// A decoded picture held as an SDL surface (ARGB8888, straight alpha), shared between the
// caches that rasterise it and the renderers that upload it. Each image has a unique id so
// texture caches never confuse a freed surface with a new one at the same address.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

struct Image {
  SDL_Surface* surface = nullptr;
  uint64_t id = 0;
  bool white = false;         // glyph coverage in white: the colour comes from the vertex colour
  int pad = 0;                // transparent border (pixels) around the picture, for smooth edges
  SDL_Rect trim{0, 0, 0, 0};  // the pixels that are not fully transparent (empty: none)
  bool opaque = false;        // every pixel inside `trim` is fully opaque
  // A rectangle of fully opaque pixels about the centre (a box with rounded corners: all but
  // the corners), found when first asked for; empty when the centre lets anything through.
  SDL_Rect solid{0, 0, 0, 0};
  bool solid_known = false;
  Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();
  int w() const { return surface ? surface->w : 0; }
  int h() const { return surface ? surface->h : 0; }
};
using ImagePtr = std::shared_ptr<Image>;

// Takes ownership of `surface` (converted to ARGB8888 when needed); null for a null surface.
ImagePtr make_image(SDL_Surface* surface, bool white = false);
// The image's `solid` rectangle, found on the first call.
const SDL_Rect& solid_area(Image& image);
// A copy with a transparent border of `pad` pixels: filtered edges of rotated pictures then
// fade out instead of ending in a hard, jagged line. Takes ownership of `surface`.
SDL_Surface* with_border(SDL_Surface* surface, int pad);
// A copy with the colour transform's channel multipliers and offsets applied to the pixels
// (the alpha multiplier is left to the draw call).
SDL_Surface* tinted_copy(SDL_Surface* source, const ColorTransform& ct);
// White coverage of the picture's alpha drawn at each offset (dx, dy in pixels, with the
// copy's opacity), composited as copies drawn over each other would be; `pad` pixels of
// room on every side.
struct HaloCopy {
  double dx, dy, alpha;
};
SDL_Surface* halo_surface(SDL_Surface* source, const std::vector<HaloCopy>& copies, int pad);
// The picture resampled (bilinear) under `linear` (its translation ignored), in a surface
// whose top-left lies at (origin_x, origin_y) in the transformed space; null when too large
// or the matrix cannot be inverted. The source is kept.
SDL_Surface* turned_surface(SDL_Surface* source, const Matrix& linear, int& origin_x, int& origin_y);
// Undoes the premultiplication left by blending onto a transparent surface.
void unpremultiply(SDL_Surface* surface);
// Whether blend_onto can write into `target` (32-bit ARGB or XRGB pixels in memory).
bool can_blend_onto(const SDL_Surface* target);
// Blends the `part` of `source` (ARGB8888, straight alpha) over `target` with its top-left at
// (x, y), within `clip` (target pixels), each source alpha scaled by `alpha`, as the software
// renderer blends a copy. `copy`: the part is opaque, so at full alpha it is copied as is.
void blend_onto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& part, int x,
                int y, uint8_t alpha, bool copy);
// The picture resized to w x h (bilinear when `smooth`, else nearest), as the software
// renderer resizes a copy before blending it; null when it cannot be made.
SDL_Surface* stretched_surface(SDL_Surface* source, int w, int h, bool smooth);
