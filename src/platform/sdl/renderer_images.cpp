// Pictures, text and filters of the tree renderer.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/sdl/art.h"
#include "platform/sdl/color.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"

namespace {

// draw_text clamps its pixel size here; larger text is enlarged at drawing. Text wanted at 1024
// device pixels is rendered at 512, and k = size / px makes a texture pixel cover two device
// pixels.
constexpr int max_text_px = 512;
constexpr int max_bitmap_side = 16384;
// Counted in pixels, unlike the limits below, which are in bytes: 4194304 pixels at 4 bytes.
constexpr size_t max_turned_pixels = size_t{4} << 20;    // 16 MB of resampled pictures
constexpr size_t max_texture_bytes = size_t{32} << 20;   // pictures uploaded for drawing
// Applied separately to the tinted textures and to the tinted pictures in memory, so the two
// together may reach twice this.
constexpr size_t max_tinted_bytes = size_t{12} << 20;    // pictures with their colours baked in
constexpr size_t max_stretched_bytes = size_t{8} << 20;  // pictures resized for the frame in memory

// Widened to size_t before multiplying, so a large picture does not overflow int. Four bytes per
// pixel are assumed.
size_t picture_bytes(const Image& image) { return static_cast<size_t>(image.w()) * static_cast<size_t>(image.h()) * 4; }

// Keeps the pictures of `map` within `limit` bytes: the least recently used go first, never
// one used in this frame; a quarter is freed at once, so a frame of new sizes does not sort
// the map at every picture.
template <class Map>
void bound_images(Map& map, size_t& bytes, size_t limit, uint64_t frame) {
  if (bytes <= limit) return;
  // Iterators are gathered first and erased later, so Map has to keep the others valid when one is
  // erased, as std::map and std::unordered_map do.
  std::vector<typename Map::iterator> old;
  // If this frame alone uses more than the limit, nothing qualifies and the total stays above it
  // until a later frame.
  for (auto it = map.begin(); it != map.end(); ++it)
    if (it->second.used < frame) old.push_back(it);
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
  for (auto it : old) {
    // With a limit of 12 MB, freeing starts above 12 MB and stops at 9 MB.
    if (bytes <= limit / 4 * 3) break;
    // An entry whose picture failed was never counted, so it goes without changing the total. The
    // min keeps the unsigned total from wrapping below zero.
    if (it->second.image) bytes -= std::min(bytes, picture_bytes(*it->second.image));
    map.erase(it);
  }
}

// Colour modulation can only scale a channel between 0 and 1, so offsets and multipliers above 1
// have to go into the pixels. The alpha multiplier is not tested because draw_image clamps it and
// applies it as modulation.
bool needs_baking(const ColorTransform& ct) {
  return ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0 || ct.alphaOffset != 0 ||
         ct.redMultiplier > 1 || ct.greenMultiplier > 1 || ct.blueMultiplier > 1;
}

int quantised(double v, double steps) {
  return static_cast<int>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0, -64.0, 64.0) * steps));
}

// The destination grown by the picture's transparent border, so the picture proper still
// fills `dest`.
Rect with_pad(const Image& image, const Rect& dest) {
  // A picture with no pixels inside its border is returned as is, which also keeps the divisions
  // below from a zero or negative divisor.
  if (image.pad <= 0 || image.w() <= 2 * image.pad || image.h() <= 2 * image.pad) return dest;
  // Own units per picture pixel, border excluded. A picture 12 wide with pad 1 and a dest 20 wide
  // gives kx = 20 / 10 = 2; the result starts 2 units further left and is 24 wide, still 2 units
  // per pixel.
  double kx = dest.width / (image.w() - 2 * image.pad), ky = dest.height / (image.h() - 2 * image.pad);
  return {dest.x - image.pad * kx, dest.y - image.pad * ky, dest.width + 2 * image.pad * kx,
          dest.height + 2 * image.pad * ky};
}

// Fixed point in steps of 1/4096, so matrices that differ by rounding noise share one resampled
// picture: 0.70711 becomes 2896. The clamped product can reach about 4.1e9, hence 64 bits.
int64_t turn_key_part(double v) { return static_cast<int64_t>(std::llround(std::clamp(v, -1e6, 1e6) * 4096)); }

// The longer of the two transformed axes: a scale of 2 by 3 gives 3, so text is rendered for its
// more enlarged direction and reduced along the other.
double device_scale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// The size is mixed in as well as the pixels, width and height in separate halves, so the same
// pixels laid out as 2 by 8 and as 4 by 4 start from different values.
uint64_t hash_pixels(const std::vector<uint32_t>& pixels, int w, int h) {
  uint64_t hash = 1469598103934665603ull ^ (static_cast<uint64_t>(w) << 32) ^ static_cast<uint64_t>(h);
  for (uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

struct Offset {
  double dx, dy, alpha;
};

// Where the copies of one filter go, in own coordinates, with each copy's alpha.
std::vector<Offset> filter_offsets(const Filter& f) {
  std::vector<Offset> out;
  double alpha = std::clamp(std::isfinite(f.alpha) ? f.alpha : 0.0, 0.0, 1.0);
  // A filter that is invisible, or whose alpha is not finite, yields no copies; halo_for then
  // keeps an entry without a picture.
  if (alpha <= 0) return out;
  auto ring = [&](double r, int n, double a, double phase) {
    for (int i = 0; i < n; ++i) {
      double t = phase + 2 * 3.14159265358979 * i / n;
      out.push_back({r * std::cos(t), r * std::sin(t), a});
    }
  };
  double strength = std::clamp(std::isfinite(f.strength) ? f.strength : 1.0, 0.0, 255.0);
  double blur = std::clamp(std::isfinite(f.blur) ? f.blur : 0.0, 0.0, 64.0);
  switch (f.kind) {
    case Filter::Kind::Glow: {
      // Blur 6 with strength 2 and alpha 1 gives an outer ring of radius 3 and an inner one of
      // 1.5, both with copies of alpha 0.3.
      double r = std::max(1.0, blur / 2);
      double a = alpha * std::clamp(0.15 * strength, 0.1, 1.0);
      ring(r, 8, a, 0);
      if (r > 1.5) ring(r / 2, 8, a, 0.39);
      break;
    }
    case Filter::Kind::Outline: {
      double r = std::clamp(strength, 1.0, 16.0);
      ring(r, 8, alpha, 0);
      // Eight copies lie 0.785 radians apart, so a phase of 0.39 puts the second ring halfway
      // between them and closes the gaps a wide outline would show.
      if (r > 2) ring(r, 8, alpha, 0.39);
      break;
    }
    case Filter::Kind::DropShadow: {
      double d = std::clamp(std::isfinite(f.distance) ? f.distance : 0.0, 0.0, 256.0);
      // The shadow falls diagonally, right and down: distance 10 moves it by 7.071 on both axes.
      out.push_back({d * 0.7071, d * 0.7071, alpha});
      if (blur > 2) ring(blur / 4, 6, alpha * 0.35, 0);
      // The ring was laid around the origin and is moved here onto the shadow. Index 0, the shadow
      // itself, already has its offset and is left out.
      for (size_t i = 1; i < out.size(); ++i) {
        out[i].dx += d * 0.7071;
        out[i].dy += d * 0.7071;
      }
      break;
    }
  }
  return out;
}

}  // namespace

// Uploads a picture once and finds it again by id. A failed upload is stored too, as a null
// texture of zero bytes, so it is not tried again while the entry stays; callers must check for
// null.
SDL_Texture* TreeRenderer::texture_for(const ImagePtr& image) {
  auto found = textures_.find(image->id);
  if (found != textures_.end()) {
    found->second.used = frame_;
    return found->second.texture;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, image->surface);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  size_t bytes = t ? static_cast<size_t>(image->w()) * static_cast<size_t>(image->h()) * 4 : 0;
  textures_[image->id] = {t, frame_, bytes};
  texture_bytes_ += bytes;
  bound_textures(textures_, texture_bytes_, max_texture_bytes);
  return t;
}

// Tinted copies are kept per picture and colour transform, rounded so that a fade does not
// make a new copy for every tiny step.
TreeRenderer::TintKey TreeRenderer::tint_key(const ImagePtr& image, const ColorTransform& ct) {
  return {image->id,
          quantised(ct.redMultiplier, 128),
          quantised(ct.greenMultiplier, 128),
          quantised(ct.blueMultiplier, 128),
          quantised(ct.redOffset, 1),
          quantised(ct.greenOffset, 1),
          quantised(ct.blueOffset, 1),
          quantised(ct.alphaOffset, 1)};
}

SDL_Texture* TreeRenderer::tinted_texture_for(const ImagePtr& image, const ColorTransform& ct) {
  const TintKey key = tint_key(image, ct);
  auto found = tinted_.find(key);
  if (found != tinted_.end()) {
    found->second.used = frame_;
    return found->second.texture;
  }
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = tinted_copy(image->surface, ct)) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    // The texture has its own copy of the pixels, so the tinted surface is not needed after the
    // upload.
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  size_t bytes = t ? static_cast<size_t>(image->w()) * static_cast<size_t>(image->h()) * 4 : 0;
  tinted_[key] = {t, frame_, bytes};
  tinted_bytes_ += bytes;
  // A fade or flash tints the same pictures anew every frame: only a few of those are kept.
  bound_textures(tinted_, tinted_bytes_, max_tinted_bytes);
  return t;
}

// Draws one texture through the SDL renderer: a plain copy when the axes stay aligned, otherwise
// two triangles. The clip must already be set, as draw_image does with apply_clip.
void TreeRenderer::submit(SDL_Texture* texture, const Rect& dest, const Matrix& m, SDL_Color color,
                          const SDL_Rect* trim, bool opaque) {
  // Counted even when the draw is skipped below; find_damage restores the statistics after its dry
  // pass, so that pass leaves no trace in them.
  ++stats_.leaf_draws;
  Rect device = m.apply(dest);
  note_drawn(device);
  if (skip_draw(device, texture, dest, m)) return;
  // Quarter turns do not count as aligned here: their scale sits in b and c, so they take the
  // triangle path.
  if (std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9) {
    // Axis-aligned: a plain copy, mirrored by flip flags.
    double x0 = m.a * dest.x + m.tx, x1 = m.a * dest.right() + m.tx;
    double y0 = m.d * dest.y + m.ty, y1 = m.d * dest.bottom() + m.ty;
    int flip = SDL_FLIP_NONE;
    // A negative scale reverses the edges. With m.a = -1, m.tx = 100 and a dest from 0 to 40, x0 =
    // 100 and x1 = 60; swapped, they give a rectangle at 60, 40 wide, drawn with the horizontal
    // flip.
    if (x1 < x0) {
      std::swap(x0, x1);
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y1 < y0) {
      std::swap(y0, y1);
      flip |= SDL_FLIP_VERTICAL;
    }
    SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                static_cast<float>(y1 - y0)};
    // Textures are cached and shared between draws, so modulation left by an earlier draw has to
    // be overwritten.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The trim is measured in texture pixels from the left and top, so it can be added to the
    // target position only when nothing is scaled or mirrored.
    bool unscaled = flip == SDL_FLIP_NONE && std::fabs(r.w - tw) < 1e-3 && std::fabs(r.h - th) < 1e-3;
    if (unscaled && trim) {
      // A 1:1 copy: the transparent border costs blending and shows nothing.
      if (trim->w <= 0 || trim->h <= 0) return;
      SDL_FRect part{r.x + trim->x, r.y + trim->y, static_cast<float>(trim->w), static_cast<float>(trim->h)};
      // Opaque pixels with neutral modulation replace the target entirely, so blending can be off
      // for this copy. The mode is put back because the next user of the cached texture expects
      // blending.
      bool plain = opaque && color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
      if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer_, texture, trim, &part);
      if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      return;
    }
    SDL_RenderCopyExF(renderer_, texture, nullptr, &r, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const Point corners[4] = {
      {dest.x, dest.y}, {dest.right(), dest.y}, {dest.right(), dest.bottom()}, {dest.x, dest.bottom()}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    v[i].position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    v[i].color = color;
    v[i].tex_coord = uv[i];
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

// Returns the resampled copy of a picture for one linear transform. The reference points into
// turned_, and a later call may erase entries of earlier frames, but not those used in this one.
const TreeRenderer::TurnEntry& TreeRenderer::turned_for(const ImagePtr& image, const Matrix& linear) {
  TurnKey key{image->id, turn_key_part(linear.a), turn_key_part(linear.b), turn_key_part(linear.c),
              turn_key_part(linear.d)};
  auto found = turned_.find(key);
  if (found != turned_.end()) {
    found->second.used = frame_;
    return found->second;
  }
  if (turned_pixels_ > max_turned_pixels) {
    // A large picture turning frame after frame: keep only what this frame uses.
    turned_pixels_ = 0;
    // The total is recounted from the surviving entries. The limit is tested before the new
    // picture is made, so the total can pass it by that picture until the next miss.
    for (auto it = turned_.begin(); it != turned_.end();) {
      if (it->second.used < frame_) {
        it = turned_.erase(it);
      } else {
        if (it->second.image) turned_pixels_ += static_cast<size_t>(it->second.image->w()) * it->second.image->h();
        ++it;
      }
    }
  }
  TurnEntry& entry = turned_[key];
  entry.used = frame_;
  entry.image = make_image(turned_surface(image->surface, linear, entry.origin_x, entry.origin_y), image->white);
  if (entry.image) turned_pixels_ += static_cast<size_t>(entry.image->w()) * entry.image->h();
  return entry;
}

// Picks the route for one picture: a resampled copy if turned, direct blending into memory if
// possible, otherwise a texture through submit. `base` matters only for white coverage, where it
// gives the colour.
void TreeRenderer::draw_image(const ImagePtr& image, const Rect& picture, const State& s, uint32_t base) {
  if (!image || !image->surface || picture.empty()) return;
  Rect dest = with_pad(*image, picture);
  if (!visible_on_target(s.m.apply(dest))) return;
  if (software_ && (std::fabs(s.m.b) >= 1e-9 || std::fabs(s.m.c) >= 1e-9)) {
    // Rotated or skewed: resampled once, then drawn as a plain copy at whole device pixels.
    Matrix linear = s.m;
    // Without the translation, a turned picture that merely moves finds the same cached copy.
    linear.tx = linear.ty = 0;
    Matrix to_dest;
    // Takes picture pixels to own units, so `linear` goes from picture pixels to device pixels: a
    // picture 100 wide shown 50 units wide contributes 0.5.
    to_dest.a = dest.width / image->w();
    to_dest.d = dest.height / image->h();
    linear = linear * to_dest;
    const TurnEntry& turned = turned_for(image, linear);
    // If resampling failed, the picture goes on below with its turned matrix and ends as triangles
    // in submit.
    if (turned.image) {
      Point corner = s.m.apply(Point{dest.x, dest.y});
      State at = s;
      at.m = Matrix{};
      at.m.tx = std::floor(corner.x + 0.5) + turned.origin_x;
      at.m.ty = std::floor(corner.y + 0.5) + turned.origin_y;
      // The new matrix has no rotation, so the nested call does not come back here or touch
      // turned_; the reference `turned` stays valid throughout.
      draw_image(turned.image, {0, 0, static_cast<double>(turned.image->w()), static_cast<double>(turned.image->h())},
                 at, base);
      return;
    }
  }
  const ColorTransform& ct = s.ct;
  // Alpha stays out of tint_key and goes down as modulation, so a fade of alpha alone reuses one
  // tinted copy.
  double am = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
  SDL_Color color{255, 255, 255, to_channel(255 * am)};
  bool plain_rgb = ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1;
  // The colours baked into a tinted copy, or left to the colour modulation.
  std::optional<ColorTransform> bake;
  if (image->white) {
    // White coverage: the colour comes from the vertex colour, or is baked in where colour
    // modulation is slow (the software renderer's blitter).
    SDL_Color c = transformed_color(base, 1, ct);
    if (software_ && (c.r != 255 || c.g != 255 || c.b != 255)) {
      ColorTransform paint;
      paint.redMultiplier = paint.greenMultiplier = paint.blueMultiplier = 0;
      paint.redOffset = c.r;
      paint.greenOffset = c.g;
      paint.blueOffset = c.b;
      bake = paint;
    } else {
      color = {c.r, c.g, c.b, color.a};
    }
  } else if (needs_baking(ct) || (software_ && !plain_rgb)) {
    bake = ct;
  } else {
    color = {to_channel(255 * ct.redMultiplier), to_channel(255 * ct.greenMultiplier),
             to_channel(255 * ct.blueMultiplier), color.a};
  }
  if (color.a == 0) return;
  // An alpha offset may show pixels outside the trim, or let the target through.
  double alpha_offset = std::isfinite(ct.alphaOffset) ? ct.alphaOffset : 0;
  // White coverage takes no alpha offset, since its paint transform sets colours only. For other
  // pictures an offset that rounds to 0 or below cannot bring out pixels beyond the trim.
  bool trim_holds = image->white || quantised(alpha_offset, 1) <= 0;
  const SDL_Rect* trim = trim_holds ? &image->trim : nullptr;
  bool opaque = trim_holds && image->opaque && quantised(alpha_offset, 1) == 0;
  // A direct target exists only with the software renderer, where any tint has been baked above
  // and `color` is left white; blend_direct therefore takes just an alpha.
  if (SDL_Surface* target = direct_target(); target && color.r == 255 && color.g == 255 && color.b == 255) {
    ImagePtr source = bake ? tinted_image_for(image, *bake) : image;
    if (!source) return;
    bool smooth = true;
    // The smoothing choice is kept on the untinted texture, where draw_bitmap sets it before
    // drawing. A picture without a texture is resized smoothly.
    if (auto found = textures_.find(image->id); found != textures_.end() && found->second.texture) {
      SDL_ScaleMode mode = SDL_ScaleModeLinear;
      if (SDL_GetTextureScaleMode(found->second.texture, &mode) == 0) smooth = mode != SDL_ScaleModeNearest;
    }
    // True means the copy is dealt with, even if nothing had to be shown; false passes it on to
    // the renderer.
    if (blend_direct(target, source, dest, s.m, color.a, trim, opaque, frame_clip(s.clip), smooth)) return;
  }
  SDL_Texture* texture = bake ? tinted_texture_for(image, *bake) : texture_for(image);
  if (!texture) return;
  apply_clip(s.clip);
  submit(texture, dest, s.m, color, trim, opaque);
}

SDL_Surface* TreeRenderer::direct_target() {
  // While drawing into a render target the pixels belong in that texture and not in memory_, so
  // the renderer has to do it.
  if (!direct_ || !memory_ || !software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  return memory_;
}

bool TreeRenderer::blend_direct(SDL_Surface* target, const ImagePtr& image, const Rect& dest, const Matrix& m,
                                uint8_t alpha, const SDL_Rect* trim, bool opaque, const std::optional<SDL_Rect>& clip,
                                bool smooth) {
  if (std::fabs(m.b) >= 1e-9 || std::fabs(m.c) >= 1e-9) return false;
  double x0 = m.a * dest.x + m.tx, x1 = m.a * dest.right() + m.tx;
  double y0 = m.d * dest.y + m.ty, y1 = m.d * dest.bottom() + m.ty;
  if (x1 < x0 || y1 < y0) return false;  // mirrored: left to the renderer
  // Counted after the last `return false`, because submit counts the copies handed over to it.
  ++stats_.leaf_draws;
  note_drawn(m.apply(dest));
  // No whole_only mark is needed in the dry pass: a resized copy is made complete by stretched_for
  // and clipped afterwards, so the clip does not shift its samples.
  if (dry_ || outside_damage(m.apply(dest))) return true;
  // Whole pixels as the software renderer places a copy: positions and sizes truncated.
  SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
  SDL_Rect view = clip ? *clip : SDL_Rect{0, 0, target->w, target->h};
  // Copies already queued go down first.
  SDL_RenderFlush(renderer_);
  int tw = image->w(), th = image->h();
  bool unscaled = std::fabs(r.w - static_cast<float>(tw)) < 1e-3f && std::fabs(r.h - static_cast<float>(th)) < 1e-3f;
  if (unscaled && trim) {
    if (trim->w <= 0 || trim->h <= 0) return true;
    blend_onto(target, view, image->surface, *trim, static_cast<int>(r.x + static_cast<float>(trim->x)),
               static_cast<int>(r.y + static_cast<float>(trim->y)), alpha, opaque);
    return true;
  }
  int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
  if (w <= 0 || h <= 0) return true;
  // A copy 100.6 wide is truncated to 100, so a picture 100 wide is used unresized if the heights
  // agree too.
  ImagePtr sized = w == tw && h == th ? image : stretched_for(image, w, h, smooth);
  if (!sized) return true;
  SDL_Rect part = sized->trim;
  if (part.w <= 0 || part.h <= 0) return true;
  blend_onto(target, view, sized->surface, part, static_cast<int>(r.x) + part.x, static_cast<int>(r.y) + part.y, alpha,
             false);
  return true;
}

ImagePtr TreeRenderer::tinted_image_for(const ImagePtr& image, const ColorTransform& ct) {
  const TintKey key = tint_key(image, ct);
  auto found = tinted_images_.find(key);
  if (found != tinted_images_.end()) {
    found->second.used = frame_;
    return found->second.image;
  }
  // Marked as not white, since the colour is now in the pixels.
  ImagePtr tinted = make_image(tinted_copy(image->surface, ct), false);
  tinted_images_[key] = {tinted, frame_};
  if (tinted) tinted_image_bytes_ += picture_bytes(*tinted);
  bound_images(tinted_images_, tinted_image_bytes_, max_tinted_bytes, frame_);
  return tinted;
}

ImagePtr TreeRenderer::stretched_for(const ImagePtr& image, int w, int h, bool smooth) {
  StretchKey key{image->id, w, h, smooth};
  auto found = stretched_.find(key);
  if (found != stretched_.end()) {
    found->second.used = frame_;
    return found->second.image;
  }
  ImagePtr sized = make_image(stretched_surface(image->surface, w, h, smooth), image->white);
  stretched_[key] = {sized, frame_};
  if (sized) stretched_bytes_ += picture_bytes(*sized);
  bound_images(stretched_, stretched_bytes_, max_stretched_bytes, frame_);
  return sized;
}

// Builds the spread-out shape of a filter as white coverage. The filter colour is not in the key
// because it is applied at drawing, so one halo serves several colours.
const TreeRenderer::HaloEntry& TreeRenderer::halo_for(const ImagePtr& image, const Filter& f, double k) {
  HaloKey key{image->id,
              static_cast<int>(f.kind),
              quantised(f.alpha, 100),
              quantised(f.blur, 10),
              quantised(f.strength, 10),
              quantised(f.distance, 10),
              quantised(1 / k, 16)};
  auto found = halos_.find(key);
  if (found != halos_.end()) {
    found->second.used = frame_;
    return found->second;
  }
  HaloEntry& entry = halos_[key];
  entry.used = frame_;
  std::vector<HaloCopy> copies;
  double reach = 0;
  for (const Offset& o : filter_offsets(f)) {
    // Offsets change from own units to picture pixels: a radius of 4 at k = 0.5 is 8 pixels, and
    // the pad below becomes 9.
    copies.push_back({o.dx / k, o.dy / k, o.alpha});
    reach = std::max({reach, std::fabs(o.dx / k), std::fabs(o.dy / k)});
  }
  // The entry stays without a picture, which draw_filter_copies skips, and later frames find it
  // without computing the copies again.
  if (copies.empty() || !std::isfinite(reach) || reach > 256) return entry;
  entry.pad = static_cast<int>(std::ceil(reach)) + 1;
  entry.image = make_image(halo_surface(image->surface, copies, entry.pad), true);
  return entry;
}

void TreeRenderer::draw_filter_copies(const ImagePtr& image, const Rect& picture, const State& s) {
  if (!s.filters || !image || image->w() <= 0) return;
  Rect dest = with_pad(*image, picture);
  // One scale, taken from the width, serves both directions, so the halo keeps the picture's
  // proportions.
  double k = dest.width / image->w();
  if (!(k > 0) || !std::isfinite(k)) return;
  for (const Filter& f : *s.filters) {
    const HaloEntry& halo = halo_for(image, f, k);
    if (!halo.image) continue;
    // White coverage: the filter colour, itself seen through the object's colour transform.
    Rect d{dest.x - halo.pad * k, dest.y - halo.pad * k, halo.image->w() * k, halo.image->h() * k};
    draw_image(halo.image, d, s, f.color);
  }
}

ImagePtr TreeRenderer::text_image(const std::string& text, int px, bool bold, double spacing_px) {
  // Spacing is keyed in tenths of a pixel: 1.26 becomes 13.
  TextKey key{text, px, bold, static_cast<int>(std::lround(spacing_px * 10))};
  auto found = texts_.find(key);
  if (found != texts_.end()) {
    found->second.used = frame_;
    return found->second.image;
  }
  ImagePtr image = render_text_line(text, px, bold, spacing_px);
  texts_[key] = {image, frame_};
  return image;
}

// Renders the runs near their final device size and places them in own units, so the glyphs stay
// sharp while the layout follows the field.
void TreeRenderer::draw_text(const TextField& field, const State& state) {
  State s = state;
  if (field.fit_scale() < 1) s.m = state.m * field.fit_matrix();
  double size = field.format.size;
  double want = size * device_scale(s.m);
  if (!(size > 0) || !std::isfinite(want) || want < 1) return;
  const auto& lines = field.lines();
  if (lines.empty()) return;
  int px = std::clamp(static_cast<int>(std::lround(want)), 1, max_text_px);
  // Size 12 at scale 1.5 gives px = 18 and k = 0.667. Wanted 18.3 also gives 18, and the small
  // remainder is left to scaling.
  double k = size / px;  // own units per texture pixel
  double spacing = std::isfinite(field.format.letterSpacing) ? field.format.letterSpacing : 0;
  const FontMetrics& metrics = font_metrics();
  struct Piece {
    ImagePtr image;
    Rect dest;
    uint32_t color;
  };
  std::vector<Piece> pieces;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    Point origin = field.line_origin(i);
    double pen = 0;
    bool first = true;
    for (const TextRun& run : lines[i].runs) {
      if (run.text.empty() || run.text == "\n") continue;
      if (!first) pen += spacing;
      first = false;
      if (ImagePtr img = text_image(run.text, px, run.bold, spacing / k))
        pieces.push_back({img, {origin.x + pen, origin.y, img->w() * k, img->h() * k}, run.color});
      // Advances by the metrics at the nominal size, not by the picture's width, so positions do
      // not depend on px and a run without a picture still takes its room.
      pen += metrics.line_width(run.text, size, run.bold, spacing);
    }
  }
  // Filter copies of the whole field go down before its letters; otherwise the glow of one run
  // would cover the end of the run before it.
  for (const Piece& p : pieces) draw_filter_copies(p.image, p.dest, s);
  for (const Piece& p : pieces) draw_image(p.image, p.dest, s, p.color);
}

ImagePtr TreeRenderer::pixel_image(const Bitmap& bitmap) {
  int w = bitmap.pixel_width, h = bitmap.pixel_height;
  if (w <= 0 || h <= 0 || w > max_bitmap_side || h > max_bitmap_side ||
      bitmap.pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
    return nullptr;
  // Hashed again at each call, so pixels edited in place are noticed although the entry is found
  // by the bitmap's address.
  uint64_t hash = hash_pixels(bitmap.pixels, w, h);
  auto found = pixels_.find(&bitmap);
  if (found != pixels_.end() && found->second.hash == hash) {
    found->second.used = frame_;
    return found->second.image;
  }
  // This surface only borrows the bitmap's pixels, and the conversion reads them into a new
  // surface. The const_cast serves SDL's signature.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), w, h, 32, w * 4,
                                                         SDL_PIXELFORMAT_RGBA8888);
  ImagePtr image;
  if (view) {
    image = make_image(SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(view);
  }
  pixels_[&bitmap] = {hash, image, frame_};
  return image;
}

void TreeRenderer::draw_bitmap(const Bitmap& bitmap, const State& s) {
  if (!bitmap.pixels.empty()) {
    ImagePtr image = pixel_image(bitmap);
    if (!image) return;
    Rect dest{bitmap.art_x, bitmap.art_y, bitmap.art_width, bitmap.art_height};
    if (dest.empty())
      dest = {bitmap.art_x, bitmap.art_y, static_cast<double>(image->w()), static_cast<double>(image->h())};
    // Has to come before draw_image, which reads the scale mode back from this texture when it
    // blends directly.
    if (SDL_Texture* t = texture_for(image))
      SDL_SetTextureScaleMode(t, bitmap.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    draw_filter_copies(image, dest, s);
    draw_image(image, dest, s);
    return;
  }
  if (bitmap.art.empty()) return;
  Rect dest = bitmap.local_bounds();
  if (dest.empty() || !visible_on_target(s.m.apply(dest))) return;
  // Art is requested at its device size: 100 units at scale 1.5 ask for 150 pixels. Lengths of the
  // matrix columns are used, so rotation does not change the request.
  ImagePtr image = art_image(bitmap.art, dest.width * std::hypot(s.m.a, s.m.b), dest.height * std::hypot(s.m.c, s.m.d));
  if (!image) return draw_placeholder(bitmap.art, dest, s);
  draw_filter_copies(image, dest, s);
  draw_image(image, dest, s);
}
