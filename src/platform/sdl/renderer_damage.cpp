// Damage tracking of the tree renderer: a frame redraws only where it differs from the last.
//
// Before drawing, the frame is listed as the pieces it puts down, in order: each picture,
// text and drawing with a signature of its content and place (device matrix, colour
// transform, clip, filters) and the device area it covers. A container whose content and
// place are those of the last frame repeats its pieces from the last list without being
// walked, so only the path to a change is visited. Pieces found in both lists in the same
// order cover their pixels alike in both frames; the area of every other piece, old or new,
// is this frame's damage. The frame is then drawn as usual, clipped to that area, over the
// last frame's pixels.
#include <algorithm>
#include <cmath>

#include "platform/sdl/renderer.h"

namespace {

// How far ahead the lists are searched for a piece that was added or removed.
constexpr size_t lookahead = 48;
// Room around a piece for filtering at its edges.
constexpr int edge = 2;

SDL_Rect outer(const Rect& r) {
  auto lo = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e7, 1e7))); };
  auto hi = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7, 1e7))); };
  SDL_Rect out{lo(r.x) - edge, lo(r.y) - edge, 0, 0};
  out.w = hi(r.right()) + edge - out.x;
  out.h = hi(r.bottom()) + edge - out.y;
  return out;
}

bool same_op(uint64_t sig_a, const SDL_Rect& a, uint64_t sig_b, const SDL_Rect& b) {
  return sig_a == sig_b && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void TreeRenderer::set_damage_tracking(bool on) {
  damage_tracking_ = on;
  whole_next_ = true;
  last_ops_.clear();
  last_spans_.clear();
}

void TreeRenderer::note_op(const Rect& device) {
  if (!std::isfinite(device.x) || !std::isfinite(device.y) || !std::isfinite(device.width) ||
      !std::isfinite(device.height))
    return;
  SDL_Rect area = outer(device), both;
  SDL_Rect view = op_clip_ ? *op_clip_ : SDL_Rect{0, 0, target_w_, target_h_};
  SDL_Rect whole{0, 0, target_w_, target_h_};
  if (!SDL_IntersectRect(&area, &view, &both) || !SDL_IntersectRect(&both, &whole, &area)) return;
  ops_.push_back({op_sig_, area});
}

bool TreeRenderer::skip_draw(const Rect& device) const { return dry_ || clip_void_ || outside_damage(device); }

bool TreeRenderer::outside_damage(const Rect& device) const {
  if (!damage_ || offscreen_ > 0) return false;
  SDL_Rect area = outer(device);
  return !SDL_HasIntersection(&area, &*damage_);
}

std::optional<SDL_Rect> TreeRenderer::frame_clip(const std::optional<SDL_Rect>& clip) const {
  if (!damage_ || offscreen_ > 0) return clip;
  if (!clip) return damage_;
  SDL_Rect both;
  if (!SDL_IntersectRect(&*clip, &*damage_, &both)) return SDL_Rect{0, 0, 0, 0};
  return both;
}

bool TreeRenderer::skip_draw(const Rect& device, SDL_Texture* texture, const Rect& dest, const Matrix& m) {
  if (dry_) {
    if (ops_.empty() || std::fabs(m.b) >= 1e-9 || std::fabs(m.c) >= 1e-9) return true;
    // An axis-aligned copy at another size or mirrored: the renderer's blitter resamples a
    // clipped copy from a rounded corner, so it is kept whole within the frame's area.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    double w = m.a * dest.width, h = m.d * dest.height;
    if (!(w > 0) || !(h > 0) || std::fabs(w - tw) >= 1e-3 || std::fabs(h - th) >= 1e-3) ops_.back().whole_only = true;
    return true;
  }
  return skip_draw(device);
}

void TreeRenderer::collect_sprite(const Sprite& sprite, const State& s) {
  auto found = hashes_.find(&sprite);
  uint64_t hash = found == hashes_.end() ? 0 : found->second;
  uint64_t key = placement_key(s);
  auto begin = static_cast<uint32_t>(ops_.size());
  if (found != hashes_.end()) {
    auto last = last_spans_.find(&sprite);
    if (last != last_spans_.end() && last->second.hash == hash && last->second.key == key &&
        last->second.begin <= last->second.end && last->second.end <= last_ops_.size()) {
      ops_.insert(ops_.end(), last_ops_.begin() + last->second.begin, last_ops_.begin() + last->second.end);
      spans_[&sprite] = {hash, key, begin, static_cast<uint32_t>(ops_.size())};
      return;
    }
  }
  if (const Graphics* g = sprite.graphics_if_any()) {
    begin_op(combine(graphics_content_hash(*g), key), s.clip);
    draw_graphics(*g, s);
  }
  draw_children(sprite, s);
  if (found != hashes_.end()) spans_[&sprite] = {hash, key, begin, static_cast<uint32_t>(ops_.size())};
}

// Pieces are matched in order (each match later in both lists than the one before); the
// rest, in either list, make the damage.
SDL_Rect TreeRenderer::diff_ops() const {
  const std::vector<Op>& a = last_ops_;
  const std::vector<Op>& b = ops_;
  SDL_Rect damage{0, 0, 0, 0};
  bool any = false;
  auto add = [&](const SDL_Rect& r) {
    if (!any) {
      damage = r;
      any = true;
    } else {
      SDL_UnionRect(&damage, &r, &damage);
    }
  };
  auto same = [&](size_t i, size_t j) { return same_op(a[i].sig, a[i].area, b[j].sig, b[j].area); };
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    size_t found_b = 0, found_a = 0;  // distance to the match, 0 when none within reach
    for (size_t l = j + 1; l < b.size() && l <= j + lookahead; ++l)
      if (same(i, l)) {
        found_b = l - j;
        break;
      }
    for (size_t k = i + 1; k < a.size() && k <= i + lookahead; ++k)
      if (same(k, j)) {
        found_a = k - i;
        break;
      }
    if (found_b && (!found_a || found_b <= found_a)) {
      for (size_t l = j; l < j + found_b; ++l) add(b[l].area);  // pieces new in this frame
      j += found_b;
    } else if (found_a) {
      for (size_t k = i; k < i + found_a; ++k) add(a[k].area);  // pieces gone since the last
      i += found_a;
    } else {
      add(a[i++].area);
      add(b[j++].area);
    }
  }
  for (; i < a.size(); ++i) add(a[i].area);
  for (; j < b.size(); ++j) add(b[j].area);
  SDL_Rect whole{0, 0, target_w_, target_h_}, both;
  if (!any || !SDL_IntersectRect(&damage, &whole, &both)) return {0, 0, 0, 0};
  return both;
}

bool TreeRenderer::find_damage(Stage& stage, const Presentation* p, uint64_t key, bool whole) {
  whole = whole || whole_next_ || key != last_frame_key_ || target_w_ != last_target_w_ || target_h_ != last_target_h_;
  ops_.clear();
  spans_.clear();
  RenderStats saved = stats_;
  dry_ = true;
  if (p) {
    draw_margins(stage, *p);
    State root;
    if (presented_root(*p, root)) draw_node(stage, root, nullptr);
  } else {
    draw_node(stage, State{}, nullptr);
  }
  dry_ = false;
  stats_ = saved;
  SDL_Rect area = whole ? SDL_Rect{0, 0, target_w_, target_h_} : diff_ops();
  if (!whole && area.w > 0 && area.h > 0) {
    // Copies that must be drawn whole and reach into the area widen it to hold them.
    for (bool grew = true; grew;) {
      grew = false;
      for (const Op& op : ops_) {
        SDL_Rect both;
        if (!op.whole_only || !SDL_IntersectRect(&op.area, &area, &both) || SDL_RectEquals(&both, &op.area)) continue;
        SDL_UnionRect(&area, &op.area, &area);
        grew = true;
      }
    }
  }
  std::swap(ops_, last_ops_);
  std::swap(spans_, last_spans_);
  last_frame_key_ = key;
  last_target_w_ = target_w_;
  last_target_h_ = target_h_;
  whole_next_ = false;
  damage_.reset();
  if (area.w <= 0 || area.h <= 0) {
    damage_rect_ = {0, 0, 0, 0};
    return false;
  }
  damage_rect_ = area;
  if (!whole) damage_ = area;
  return true;
}
