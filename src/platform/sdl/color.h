/*
 * Folds nested colour transforms into one multiplier and offset per channel, then applies the
 * result to a colour, rounding and clamping only at that last step.
 */
#pragma once
// Colour transform arithmetic shared by the renderer's parts.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

// `outer` applied after `inner`.
inline ColorTransform compose_color(const ColorTransform& outer, const ColorTransform& inner) {
  ColorTransform r;
  r.redMultiplier = outer.redMultiplier * inner.redMultiplier;
  r.greenMultiplier = outer.greenMultiplier * inner.greenMultiplier;
  r.blueMultiplier = outer.blueMultiplier * inner.blueMultiplier;
  r.alphaMultiplier = outer.alphaMultiplier * inner.alphaMultiplier;
  // The inner offset is scaled too, since outer runs on inner's result: inner offset 100 under
  // outer multiplier 0.5 and offset 10 gives 60.
  r.redOffset = outer.redMultiplier * inner.redOffset + outer.redOffset;
  r.greenOffset = outer.greenMultiplier * inner.greenOffset + outer.greenOffset;
  r.blueOffset = outer.blueMultiplier * inner.blueOffset + outer.blueOffset;
  r.alphaOffset = outer.alphaMultiplier * inner.alphaOffset + outer.alphaOffset;
  return r;
}

inline uint8_t to_channel(double v) {
  // NaN would pass through the clamp into an undefined cast; infinities also give 0, not 255.
  if (!std::isfinite(v)) return 0;
  return static_cast<uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

// 0xRRGGBB with an alpha in 0..1, through the colour transform.
inline SDL_Color transformed_color(uint32_t rgb, double alpha, const ColorTransform& ct) {
  // Alpha is scaled to 255 first, so alphaOffset counts in channel steps: 0.5 untransformed gives
  // 127.5, stored as 128.
  return SDL_Color{to_channel(((rgb >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset),
                   to_channel(((rgb >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset),
                   to_channel((rgb & 0xFF) * ct.blueMultiplier + ct.blueOffset),
                   to_channel(255 * alpha * ct.alphaMultiplier + ct.alphaOffset)};
}
