// Pictures blended straight into a frame in memory, as the software renderer's copies blend
// them, without its per-copy set-up and its slow generic loop for copies with an alpha.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/image.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#endif

namespace {

// floor(v / 255) for v in [0, 255 * 255].
inline uint32_t div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// One source pixel (straight alpha) over one target pixel, rounded as SDL rounds: at full
// alpha its per-pixel blitter's shifts, with an alpha its generic blitter's divisions.
inline uint32_t blend_pixel(uint32_t s, uint32_t d) {
  // At source alpha 128, red 200 over red 100 gives 25600 >> 8 = 100 plus 12700 >> 8 = 49, so 149.
  uint32_t sa = s >> 24;
  // The two early returns are needed for the result and not only for speed: the shifts divide by
  // 256, so a full channel at full weight would come out as 254.
  if (sa == 0) return d;
  if (sa == 255) return s;
  uint32_t inv = 255 - sa;
  uint32_t r = ((((s >> 16) & 0xFF) * sa) >> 8) + ((((d >> 16) & 0xFF) * inv) >> 8);
  uint32_t g = ((((s >> 8) & 0xFF) * sa) >> 8) + ((((d >> 8) & 0xFF) * inv) >> 8);
  uint32_t b = (((s & 0xFF) * sa) >> 8) + (((d & 0xFF) * inv) >> 8);
  // Alpha goes through the same shifts with 255 as its channel value, so source alpha 128 over an
  // opaque target gives 127 + 126 = 253. The vector rows reproduce this loss exactly.
  uint32_t a = ((sa * 255) >> 8) + (((d >> 24) * inv) >> 8);
  return a << 24 | r << 16 | g << 8 | b;
}

inline uint32_t blend_pixel_faded(uint32_t s, uint32_t d, uint32_t alpha) {
  // The two alphas are combined first: 200 at alpha 128 gives 25600 / 255, rounded down to 100,
  // and this is the weight of the colours below.
  uint32_t sa = div255((s >> 24) * alpha);
  if (sa == 0) return d;
  uint32_t inv = 255 - sa;
  uint32_t r = div255(((s >> 16) & 0xFF) * sa) + div255(((d >> 16) & 0xFF) * inv);
  uint32_t g = div255(((s >> 8) & 0xFF) * sa) + div255(((d >> 8) & 0xFF) * inv);
  uint32_t b = div255((s & 0xFF) * sa) + div255((d & 0xFF) * inv);
  // With true division by 255 an opaque target stays opaque: weight 100 gives 100 + 155 = 255.
  uint32_t a = sa + div255((d >> 24) * inv);
  return a << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// Eight div255 at once. The largest product is 255 * 255 = 65025, and 65025 + 1 + 254 = 65280
// still fits an unsigned 16-bit lane.
inline __m128i div255x8(__m128i v) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// The arguments run from the highest lane to the lowest, so lanes 3 and 7 are set: the alpha
// channels of two unpacked ARGB pixels.
const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);

// Two pixels (16-bit channels) of source over target, as blend_pixel (partly see-through
// pixels only; the caller keeps the target under transparent ones and copies opaque ones).
inline __m128i blend_two(__m128i s, __m128i d) {
  const __m128i full = _mm_set1_epi16(255);
  // Copies each pixel's alpha, lane 3 of its half, over all four of its lanes, so one
  // multiplication weights every channel.
  __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // The alpha lane is multiplied by 255 instead of by itself, matching the (sa * 255) >> 8 of
  // blend_pixel.
  __m128i ms = _mm_or_si128(_mm_andnot_si128(alpha_lanes, sa), _mm_and_si128(alpha_lanes, full));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, ms), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, sa)), 8));
}

// As blend_pixel_faded.
inline __m128i blend_two_faded(__m128i s, __m128i d, __m128i alpha) {
  const __m128i full = _mm_set1_epi16(255);
  __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // Combines pixel and constant alpha before any colour is weighted, in the same order as the
  // scalar version, so the rounding agrees.
  sa = div255x8(_mm_mullo_epi16(sa, alpha));
  __m128i premultiplied = div255x8(_mm_mullo_epi16(s, sa));
  // Weighting the alpha lane like a colour would scale alpha by itself, so that lane is replaced
  // with the combined alpha.
  premultiplied = _mm_or_si128(_mm_andnot_si128(alpha_lanes, premultiplied), _mm_and_si128(alpha_lanes, sa));
  return _mm_add_epi16(premultiplied, div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(full, sa))));
}

// An opaque source at a constant alpha below full: every pixel has the same weight.
void fade_row(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weight = _mm_set1_epi16(static_cast<short>(alpha));
  // Both weights can be fixed for the whole row because the source alpha is 255: 255 * alpha / 255
  // is alpha itself. They add up to 255, so a channel sum cannot pass 255.
  const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - alpha));
  const __m128i alpha_value = _mm_and_si128(alpha_lanes, weight);
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Blends two pixels widened to 16 bits; the alpha lane takes the constant alpha in place of a
    // weighted source alpha.
    auto two = [&](__m128i s16, __m128i d16) {
      __m128i premultiplied =
          _mm_or_si128(_mm_andnot_si128(alpha_lanes, div255x8(_mm_mullo_epi16(s16, weight))), alpha_value);
      return _mm_add_epi16(premultiplied, div255x8(_mm_mullo_epi16(d16, rest)));
    };
    __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
  // The last one to three pixels go through the scalar blend, which gives the same values, so no
  // seam shows where the groups of four end.
  for (; x < n; ++x) dst[x] = blend_pixel_faded(src[x], dst[x], alpha);
}

// Blends a row whose pixels have their own alpha, in groups of four. Full constant alpha has its
// own loop because it rounds by shifts and needs exact copies of opaque pixels; lower alphas use
// the div255 arithmetic.
void blend_row(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alpha16 = _mm_set1_epi16(static_cast<short>(alpha));
  int x = 0;
  if (alpha == 255) {
    for (; x + 4 <= n; x += 4) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      __m128i sa = _mm_and_si128(s, alpha_mask);
      // Each mask is all ones in the lanes of pixels that are fully transparent or fully opaque,
      // and all 16 mask bits set means the whole group is alike.
      __m128i clear = _mm_cmpeq_epi32(sa, zero), solid = _mm_cmpeq_epi32(sa, alpha_mask);
      int clear_bits = _mm_movemask_epi8(clear), solid_bits = _mm_movemask_epi8(solid);
      if (clear_bits == 0xFFFF) continue;
      if (solid_bits == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
        continue;
      }
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
      __m128i lo = blend_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
      __m128i hi = blend_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
      __m128i out = _mm_packus_epi16(lo, hi);
      // In a mixed group the opaque pixels are put back from the source and the transparent ones
      // from the target, since blend_two would turn their 255 into 254.
      out = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, out));
      out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
    }
    for (; x < n; ++x) dst[x] = blend_pixel(src[x], dst[x]);
    return;
  }
  for (; x + 4 <= n; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    // Only a group that is wholly transparent is skipped. In a mixed group no mask is needed: a
    // combined alpha of 0 adds nothing and leaves the target at d * 255 / 255.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha_mask), zero)) == 0xFFFF) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    __m128i lo = blend_two_faded(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alpha16);
    __m128i hi = blend_two_faded(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alpha16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
  for (; x < n; ++x) dst[x] = blend_pixel_faded(src[x], dst[x], alpha);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Tells blend_onto that the AVX2 rows are compiled in; whether they may run is still decided by
// has_avx2.
#define VP_BLEND_AVX2 1
// The same rows eight pixels at a time, where the processor has AVX2 (the same arithmetic:
// the 256-bit unpacks and packs work within 128-bit halves, which round-trip).
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i v) {
  const __m256i one = _mm256_set1_epi16(1);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, one), _mm256_srli_epi16(v, 8)), 8);
}

// Built inside an AVX2 function and not as a global like alpha_lanes, so no 256-bit constant has
// to be set up at start-up on a processor without AVX2.
__attribute__((target("avx2"))) inline __m256i alpha_lanes_16() {
  return _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
}

// As blend_two, four pixels.
__attribute__((target("avx2"))) inline __m256i blend_16(__m256i s, __m256i d) {
  const __m256i full = _mm256_set1_epi16(255), lanes = alpha_lanes_16();
  __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  __m256i ms = _mm256_or_si256(_mm256_andnot_si256(lanes, sa), _mm256_and_si256(lanes, full));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, ms), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, sa)), 8));
}

// As blend_two_faded, four pixels.
__attribute__((target("avx2"))) inline __m256i blend_faded_16(__m256i s, __m256i d, __m256i weight) {
  const __m256i full = _mm256_set1_epi16(255), lanes = alpha_lanes_16();
  __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  sa = div255x16(_mm256_mullo_epi16(sa, weight));
  __m256i premultiplied = div255x16(_mm256_mullo_epi16(s, sa));
  premultiplied = _mm256_or_si256(_mm256_andnot_si256(lanes, premultiplied), _mm256_and_si256(lanes, sa));
  return _mm256_add_epi16(premultiplied, div255x16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, sa))));
}

// An opaque source at a constant weight, four pixels.
__attribute__((target("avx2"))) inline __m256i fade_16(__m256i s, __m256i d, __m256i weight, __m256i rest) {
  const __m256i lanes = alpha_lanes_16();
  __m256i premultiplied = _mm256_or_si256(_mm256_andnot_si256(lanes, div255x16(_mm256_mullo_epi16(s, weight))),
                                          _mm256_and_si256(lanes, weight));
  return _mm256_add_epi16(premultiplied, div255x16(_mm256_mullo_epi16(d, rest)));
}

// One loop serves both kinds of alpha, and the branch on alpha inside it picks the same arithmetic
// as blend_row, so both paths yield equal pixels.
__attribute__((target("avx2"))) void blend_row_avx2(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(alpha));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    __m256i sa32 = _mm256_and_si256(s, alpha_mask);
    __m256i clear = _mm256_cmpeq_epi32(sa32, zero);
    // The mask has 32 bits here, so all of them set reads as -1 in an int.
    if (_mm256_movemask_epi8(clear) == -1) continue;
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    __m256i out;
    if (alpha == 255) {
      __m256i solid = _mm256_cmpeq_epi32(sa32, alpha_mask);
      if (_mm256_movemask_epi8(solid) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
        continue;
      }
      out = _mm256_packus_epi16(blend_16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                blend_16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
      // Takes the source where a pixel is opaque, and the next line the target where it is
      // transparent, for the same reason as in blend_row.
      out = _mm256_blendv_epi8(out, s, solid);
      out = _mm256_blendv_epi8(out, d, clear);
    } else {
      out = _mm256_packus_epi16(blend_faded_16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), weight),
                                blend_faded_16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), weight));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), out);
  }
  // Up to seven pixels remain for the narrower row: with n = 15, eight are done here, then four in
  // blend_row's group loop and three singly.
  blend_row(dst + x, src + x, n - x, alpha);
}

__attribute__((target("avx2"))) void fade_row_avx2(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(alpha));
  const __m256i rest = _mm256_set1_epi16(static_cast<short>(255 - alpha));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    __m256i out =
        _mm256_packus_epi16(fade_16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), weight, rest),
                            fade_16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), weight, rest));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), out);
  }
  // The remainder goes to the narrower fade with the pointers advanced and the count reduced; a
  // count of 0 does nothing there.
  fade_row(dst + x, src + x, n - x, alpha);
}

// Asks the processor once and keeps the answer. The AVX2 rows may be called only when this is
// true, since elsewhere their instructions would fault.
bool has_avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
#endif
#else
// Without SSE2 the rows fall back to the scalar blends, whose results the vector versions are
// built to match.
void fade_row(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  for (int x = 0; x < n; ++x) dst[x] = blend_pixel_faded(src[x], dst[x], alpha);
}
void blend_row(uint32_t* dst, const uint32_t* src, int n, uint32_t alpha) {
  if (alpha == 255)
    for (int x = 0; x < n; ++x) dst[x] = blend_pixel(src[x], dst[x]);
  else
    for (int x = 0; x < n; ++x) dst[x] = blend_pixel_faded(src[x], dst[x], alpha);
}
#endif

// Both formats place red, green and blue at the same bits. In SDL_PIXELFORMAT_RGB888 the top byte
// is unused, so the alpha written there has no effect on the picture.
bool plain_32_bit(const SDL_Surface* s) {
  return s && s->format &&
         (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

// A surface that must be locked may not have its pixels directly addressable, and blend_onto
// writes without locking.
bool can_blend_onto(const SDL_Surface* target) { return plain_32_bit(target) && !SDL_MUSTLOCK(target); }

// Clips the part first to the source and then to the clip and target, and blends row by row what
// is left. An unsuitable surface, zero alpha or an empty overlap leaves the target untouched.
// Source and target should be different surfaces, as rows are copied with memcpy.
void blend_onto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& part, int x,
                int y, uint8_t alpha, bool copy) {
  if (!can_blend_onto(target) || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || alpha == 0) return;
  // The part within the source, then where it lands within the clip and the target.
  SDL_Rect whole{0, 0, source->w, source->h}, from;
  if (!SDL_IntersectRect(&part, &whole, &from)) return;
  // Cutting the part to the source moves its corner, and the target position must follow: a part
  // starting at -3 is cut to 0, so x grows by 3.
  x += from.x - part.x;
  y += from.y - part.y;
  SDL_Rect bounds{0, 0, target->w, target->h}, area, to{x, y, from.w, from.h}, visible;
  if (!SDL_IntersectRect(&clip, &bounds, &area) || !SDL_IntersectRect(&to, &area, &visible)) return;
  // Pixels clipped at the left or top are skipped in the source as well: with x = -4 and the
  // visible area starting at 0, reading starts 4 pixels in.
  int sx = from.x + (visible.x - x), sy = from.y + (visible.y - y);
  void (*blend)(uint32_t*, const uint32_t*, int, uint32_t) = blend_row;
  void (*fade)(uint32_t*, const uint32_t*, int, uint32_t) = fade_row;
#if defined(VP_BLEND_AVX2)
  if (has_avx2()) {
    blend = blend_row_avx2;
    fade = fade_row_avx2;
  }
#endif
  for (int row = 0; row < visible.h; ++row) {
    // The pitch is in bytes and may be more than 4 * w, so the row is found by byte address before
    // stepping sx pixels.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                        static_cast<ptrdiff_t>(sy + row) * source->pitch) +
                      sx;
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                            static_cast<ptrdiff_t>(visible.y + row) * target->pitch) +
                visible.x;
    // With copy set the source alpha is not consulted: full alpha copies the bytes and lower alpha
    // fades at one weight. Setting it for a part with see-through pixels would draw them as solid.
    if (copy && alpha == 255)
      std::memcpy(dst, src, static_cast<size_t>(visible.w) * 4);
    else if (copy)
      fade(dst, src, visible.w, alpha);
    else
      blend(dst, src, visible.w, alpha);
  }
}

// The source is kept and the caller owns the result. Sizes that are not positive or exceed 16384
// on a side give null before anything is allocated.
SDL_Surface* stretched_surface(SDL_Surface* source, int w, int h, bool smooth) {
  if (!source || w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  // Takes the source's own format because SDL's soft stretch works only between surfaces of the
  // same format.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
  if (!out) return nullptr;
  int done =
      smooth ? SDL_SoftStretchLinear(source, nullptr, out, nullptr) : SDL_SoftStretch(source, nullptr, out, nullptr);
  // A failed stretch releases the new surface, so the caller gets either a finished picture or
  // null.
  if (done != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}
