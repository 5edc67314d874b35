// Subtree caching of the tree renderer, and the margins of a presented stage.
//
// Every frame the content of each container is hashed (its pieces' positions, colours,
// masks, filters, texts, drawings and pictures, all the way down). A container drawn twice
// with the same content at the same place (device matrix, colour transform, clip) is drawn
// once more into a texture of its own, and from then on copied in one piece until anything
// in it changes. Invalidation needs no bookkeeping in the tree: a change anywhere below a
// container changes its hash, and only the containers on the path to the change are drawn
// again, their unchanged parts from their own textures.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/color.h"
#include "platform/sdl/renderer.h"
#include "platform/text.h"

namespace {

constexpr size_t max_cache_bytes = size_t{48} << 20;  // subtree textures, least recently used go first
constexpr uint64_t max_unused_node_frames = 240;
constexpr size_t max_node_entries = 20000;
constexpr uint64_t node_sweep_period = 16;

struct Hasher {
  uint64_t h = 1469598103934665603ull;
  // Eight bytes at a time: the whole tree is hashed every frame.
  void word(uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  void bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      word(w);
    }
    if (i < n) {
      uint64_t w = 0;
      std::memcpy(&w, p + i, n - i);
      word(w ^ (uint64_t{n - i} << 56));
    }
  }
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&v, sizeof v);
  }
  void add(const std::string& text) {
    add(text.size());
    bytes(text.data(), text.size());
  }
  void add_ct(const ColorTransform& ct) {
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
      add(v);
  }
  void add_filters(const std::vector<Filter>& filters) {
    add(filters.size());
    for (const Filter& f : filters) {
      add(static_cast<int>(f.kind));
      add(f.color);
      for (double v : {f.alpha, f.blur, f.strength, f.distance}) add(v);
    }
  }
};

// What places an object in its parent: transform, visibility, colour, mask and filters.
void add_placement(Hasher& h, const DisplayObject& o) {
  h.add(o.visible);
  if (!o.visible) return;
  for (double v : {o.x, o.y, o.scaleX, o.scaleY, o.rotation, o.alpha}) h.add(v);
  h.add_ct(o.colorTransform);
  h.add(o.maskRect.has_value());
  h.add(o.maskInParent);
  if (o.maskRect)
    for (double v : {o.maskRect->x, o.maskRect->y, o.maskRect->width, o.maskRect->height}) h.add(v);
  h.add_filters(o.filters);
}

void add_text(Hasher& h, const TextField& t) {
  h.add(t.text());
  h.add(t.htmlText());
  h.add(t.version());
  const TextFormat& f = t.format;
  for (double v : {f.size, f.letterSpacing, f.leading, t.fieldWidth, t.fieldHeight}) h.add(v);
  h.add(f.color);
  h.add(f.bold);
  h.add(static_cast<int>(f.align));
  h.add(t.multiline);
  h.add(t.wordWrap);
  h.add(t.autoSizeWidth);
  h.add(t.fit_to_box);
  h.add(t.fit_floor);
}

void add_bitmap(Hasher& h, const Bitmap& b) {
  h.add(b.art);
  for (double v : {b.art_x, b.art_y, b.art_width, b.art_height}) h.add(v);
  h.add(b.smoothing);
  h.add(b.pixel_width);
  h.add(b.pixel_height);
  h.add(b.pixels.size());
  if (!b.pixels.empty()) h.bytes(b.pixels.data(), b.pixels.size() * sizeof(uint32_t));
}

SDL_Rect to_sdl(const Rect& r) {
  auto lo = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e7, 1e7))); };
  auto hi = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7, 1e7))); };
  SDL_Rect out{lo(r.x), lo(r.y), 0, 0};
  out.w = hi(r.right()) - out.x;
  out.h = hi(r.bottom()) - out.y;
  return out;
}

}  // namespace

void TreeRenderer::init_caching() {
  SDL_RendererInfo info;
  can_cache_ = SDL_RenderTargetSupported(renderer_) && SDL_GetRendererInfo(renderer_, &info) == 0;
  // Textures drawn into hold premultiplied colour; where the renderer can blend them as such
  // they are copied straight, else their colour is divided back once when they are made.
  SDL_BlendMode pm =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  premultiplied_mode_ = 0;
  if (can_cache_ && !software_) {
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
      if (SDL_SetTextureBlendMode(probe, pm) == 0) premultiplied_mode_ = static_cast<int>(pm);
      SDL_DestroyTexture(probe);
    }
  }
}

uint64_t TreeRenderer::hash_content(const DisplayObject& o) {
  Hasher h;
  if (const auto* text = dynamic_cast<const TextField*>(&o)) {
    h.add(1);
    add_text(h, *text);
  } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
    h.add(2);
    add_bitmap(h, *bitmap);
  } else if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
    h.add(3);
    h.add(graphics_content_hash(shape->graphics));
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&o)) {
    h.add(4);
    const Graphics* g = sprite->graphics_if_any();
    h.add(g ? graphics_content_hash(*g) : uint64_t{0});
    h.add(sprite->children().size());
    for (const DisplayPtr& child : sprite->children()) {
      if (!child) continue;
      add_placement(h, *child);
      if (child->visible) h.add(hash_content(*child));
    }
    hashes_[&o] = h.h;
  } else {
    h.add(5);
    h.add(&o);  // drawn by nobody: only its identity counts
  }
  return h.h;
}

void TreeRenderer::prepare(const Stage& stage) {
  hashes_.clear();
  hash_content(stage);
}

uint64_t TreeRenderer::seen_hash(const DisplayObject& o, const State& parent, int depth) {
  const auto* sprite = dynamic_cast<const Sprite*>(&o);
  const auto whole = [&] {
    auto found = hashes_.find(&o);
    return found != hashes_.end() ? found->second : hash_content(o);
  };
  // Screens sit a few levels down (stage, root, screen); deeper, the whole content counts.
  if (!sprite || depth >= 4 || o.maskRect || sprite->children().size() < 2) return whole();
  State s = parent;
  s.m = parent.m * o.local_matrix();
  for (double v : {s.m.a, s.m.b, s.m.c, s.m.d, s.m.tx, s.m.ty})
    if (!std::isfinite(v)) return whole();
  ColorTransform own = o.colorTransform;
  own.alphaMultiplier *= std::clamp(std::isfinite(o.alpha) ? o.alpha : 0.0, 0.0, 1.0);
  s.ct = compose_color(parent.ct, own);
  Hasher h;
  h.add(6);
  const Graphics* g = sprite->graphics_if_any();
  h.add(g ? graphics_content_hash(*g) : uint64_t{0});
  const auto& children = sprite->children();
  const size_t first = first_shown(*sprite, s);
  h.add(children.size());
  h.add(first);
  for (size_t i = first; i < children.size(); ++i) {
    if (!children[i]) continue;
    add_placement(h, *children[i]);
    if (children[i]->visible) h.add(seen_hash(*children[i], s, depth + 1));
  }
  return h.h;
}

uint64_t TreeRenderer::seen_hash_of(const Stage& stage, const Presentation& p) {
  State root;
  return presented_root(p, root) ? seen_hash(stage, root, 0) : 0;
}

uint64_t TreeRenderer::placement_key(const State& s) const {
  Hasher h;
  Matrix m = s.m;
  m.tx += origin_x_;
  m.ty += origin_y_;
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.add(v);
  h.add_ct(s.ct);
  h.add(s.clip.has_value());
  if (s.clip) {
    int c[4] = {s.clip->x + origin_x_, s.clip->y + origin_y_, s.clip->w, s.clip->h};
    h.bytes(c, sizeof c);
  }
  if (s.filters) h.add_filters(*s.filters);
  h.add(background_);
  return h.h;
}

uint64_t TreeRenderer::presentation_key(const Presentation& p, uint32_t background, const Stage& stage) {
  Hasher h;
  for (double v : {p.scale, p.x, p.y}) h.add(v);
  for (int v : {p.window_w, p.window_h, p.stage_w, p.stage_h}) h.add(v);
  h.add(background);
  add_placement(h, stage);
  return h.h;
}

void TreeRenderer::note_drawn(const Rect& device, int draws) {
  if (dry_) return note_op(device);
  if (records_.empty()) return;
  Record& r = records_.back();
  Rect abs{device.x + origin_x_, device.y + origin_y_, device.width, device.height};
  r.bounds = r.any ? r.bounds.united(abs) : abs;
  r.any = true;
  r.draws += draws;
}

void TreeRenderer::draw_sprite(const Sprite& sprite, const State& s) {
  auto body = [&](const State& at) {
    if (const Graphics* g = sprite.graphics_if_any()) draw_graphics(*g, at);
    draw_children(sprite, at);
  };
  if (dry_) return collect_sprite(sprite, s);
  auto found = hashes_.find(&sprite);
  if (!caching_ || !can_cache_ || found == hashes_.end()) return body(s);
  uint64_t hash = found->second, key = placement_key(s);
  NodeEntry& e = nodes_[&sprite];
  e.used = frame_;
  if ((e.texture || e.image) && e.texture_hash == hash && e.texture_key == key) {
    ++stats_.cache_hits;
    SDL_Rect dst{e.area.x - origin_x_, e.area.y - origin_y_, e.area.w, e.area.h};
    if (SDL_Surface* frame = direct_target(); frame && e.image) {
      SDL_RenderFlush(renderer_);
      std::optional<SDL_Rect> clip = frame_clip(s.clip);
      blend_onto(frame, clip ? *clip : SDL_Rect{0, 0, frame->w, frame->h}, e.image->surface,
                 SDL_Rect{0, 0, dst.w, dst.h}, dst.x, dst.y, 255, e.opaque);
    } else if (apply_clip(s.clip)) {
      if (!e.texture && e.image) {
        // Kept for the frame in memory, now wanted in a texture being drawn.
        e.texture = SDL_CreateTextureFromSurface(renderer_, e.image->surface);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      }
      if (e.texture) SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
    }
    note_drawn({static_cast<double>(dst.x), static_cast<double>(dst.y), static_cast<double>(dst.w),
                static_cast<double>(dst.h)},
               e.draws);
    return;
  }
  // Seen before with this very content and place: worth a texture when it holds several pieces.
  // Inside a texture being drawn no other is made: the outermost unchanged subtree gets one.
  const uint64_t now = frame_;
  // Only large ones (a quarter of the view or more) are judged by how soon they were remade.
  const bool large = e.drawn.width * e.drawn.height * 4 >= static_cast<double>(target_w_) * target_h_;
  if (!building_ && e.recorded && e.seen_hash == hash && e.seen_key == key && e.draws >= 2 &&
      (!large || e.remakes.worth(now)) && build_cache(e, sprite, s)) {
    NodeEntry& built = nodes_[&sprite];  // the map may have grown meanwhile
    built.texture_hash = hash;
    built.texture_key = key;
    built.remakes.made(now);
    return draw_sprite(sprite, s);
  }
  records_.push_back({});
  if (!building_ && origin_x_ == 0 && origin_y_ == 0 && stats_.leaf_draws == frame_start_leaves_ &&
      stats_.cache_hits == frame_start_hits_)
    draw_over_background(sprite, s, key);
  else
    body(s);
  Record r = records_.back();
  records_.pop_back();
  NodeEntry& again = nodes_[&sprite];  // the map may have grown meanwhile
  if (again.seen_hash != hash || again.seen_key != key) again.remakes.changed_at = now;
  again.recorded = true;
  again.seen_hash = hash;
  again.seen_key = key;
  again.drawn = r.any ? r.bounds : Rect{};
  again.draws = r.draws;
  if (!records_.empty() && r.any) {
    Record& outer = records_.back();
    outer.bounds = outer.any ? outer.bounds.united(r.bounds) : r.bounds;
    outer.any = true;
    outer.draws += r.draws;
  }
}

// A container drawn first in the frame, straight onto the background, with only some of its
// children changing (an ambient animation over a still scene): the unchanged children below
// the first changing one are kept together with the background as one opaque texture, copied
// without blending; the rest are drawn over it.
void TreeRenderer::draw_over_background(const Sprite& sprite, const State& s, uint64_t key) {
  const auto& children = sprite.children();
  auto draw_rest = [&](size_t from) {
    for (size_t i = from; i < children.size(); ++i)
      if (children[i]) draw_node(*children[i], s, nullptr);
  };
  std::vector<uint64_t> sigs;
  sigs.reserve(children.size());
  for (const DisplayPtr& child : children) {
    Hasher h;
    if (child) {
      add_placement(h, *child);
      if (child->visible) {
        auto found = hashes_.find(child.get());
        h.add(found != hashes_.end() ? found->second : hash_content(*child));
      }
    }
    sigs.push_back(h.h);
  }
  NodeEntry& e = nodes_[&sprite];
  size_t k = 0;
  while (k < sigs.size() && k < e.child_sigs.size() && sigs[k] == e.child_sigs[k]) ++k;
  Hasher prefix;
  prefix.add(key);
  const Graphics* g = sprite.graphics_if_any();
  prefix.add(g ? graphics_content_hash(*g) : uint64_t{0});
  prefix.add(k);
  for (size_t i = 0; i < k; ++i) prefix.add(sigs[i]);
  e.child_sigs = std::move(sigs);
  uint64_t sig = prefix.h;
  bool worth = k >= 2 && k < children.size();
  SDL_Rect view = s.clip ? *s.clip : SDL_Rect{0, 0, target_w_, target_h_};
  SDL_Surface* frame = direct_target();
  if (frame && worth && e.base_image && e.base_sig == sig && SDL_RectEquals(&e.base_area, &view)) {
    ++stats_.cache_hits;
    SDL_RenderFlush(renderer_);
    blend_onto(frame, *frame_clip(view), e.base_image->surface, SDL_Rect{0, 0, view.w, view.h}, view.x, view.y, 255,
               true);
    note_drawn({static_cast<double>(view.x), static_cast<double>(view.y), static_cast<double>(view.w),
                static_cast<double>(view.h)});
    return draw_rest(k);
  }
  if (!frame && worth && e.base_texture && e.base_sig == sig && SDL_RectEquals(&e.base_area, &view)) {
    ++stats_.cache_hits;
    if (apply_clip(s.clip)) SDL_RenderCopy(renderer_, e.base_texture, nullptr, &view);
    note_drawn({static_cast<double>(view.x), static_cast<double>(view.y), static_cast<double>(view.w),
                static_cast<double>(view.h)});
    return draw_rest(k);
  }
  // In the frame in memory the base is taken from a whole frame only: elsewhere a partial
  // frame still holds the last frame's pixels.
  bool keepable = view.w > 0 && view.h > 0 && static_cast<size_t>(view.w) * view.h * 4 <= max_cache_bytes / 3;
  if (worth && e.base_seen == sig && keepable && !(frame && damage_)) {
    release_base(e);
    if (frame) {
      // The frame in memory: the lower children go straight onto the background there, and
      // the result is kept as it lies in the frame.
      if (g) draw_graphics(*g, s);
      for (size_t i = 0; i < k; ++i)
        if (children[i]) draw_node(*children[i], s, nullptr);
      SDL_RenderFlush(renderer_);
      SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (copy) {
        for (int y = 0; y < view.h; ++y)
          std::memcpy(static_cast<uint8_t*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch,
                      static_cast<const uint8_t*>(frame->pixels) + static_cast<ptrdiff_t>(view.y + y) * frame->pitch +
                          static_cast<ptrdiff_t>(view.x) * 4,
                      static_cast<size_t>(view.w) * 4);
        NodeEntry& again = nodes_[&sprite];
        again.base_image = make_image(copy);
        again.base_sig = sig;
        again.base_area = view;
        again.base_bytes = static_cast<size_t>(view.w) * view.h * 4;
        stats_.cache_bytes += again.base_bytes;
        ++stats_.cache_builds;
      }
      return draw_rest(k);
    }
    if (SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, view.w, view.h)) {
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      if (SDL_SetRenderTarget(renderer_, t) == 0) {
        ++offscreen_;
        int saved_w = target_w_, saved_h = target_h_;
        SDL_SetRenderDrawColor(renderer_, (background_ >> 16) & 0xFF, (background_ >> 8) & 0xFF, background_ & 0xFF,
                               255);
        SDL_RenderClear(renderer_);
        target_w_ = view.w;
        target_h_ = view.h;
        origin_x_ = view.x;
        origin_y_ = view.y;
        clip_known_ = false;
        apply_clip(std::nullopt);
        State inside = s;
        inside.m.tx -= view.x;
        inside.m.ty -= view.y;
        inside.clip = SDL_Rect{0, 0, view.w, view.h};
        uint64_t leaves = stats_.leaf_draws, hits = stats_.cache_hits;
        building_ = true;
        if (g) draw_graphics(*g, inside);
        for (size_t i = 0; i < k; ++i)
          if (children[i]) draw_node(*children[i], inside, nullptr);
        building_ = false;
        stats_.leaf_draws = leaves;
        stats_.cache_hits = hits;
        SDL_SetRenderTarget(renderer_, previous);
        --offscreen_;
        target_w_ = saved_w;
        target_h_ = saved_h;
        origin_x_ = origin_y_ = 0;
        clip_known_ = false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        NodeEntry& again = nodes_[&sprite];
        again.base_texture = t;
        again.base_sig = sig;
        again.base_area = view;
        again.base_bytes = static_cast<size_t>(view.w) * view.h * 4;
        stats_.cache_bytes += again.base_bytes;
        ++stats_.cache_builds;
        return draw_over_background(sprite, s, key);
      }
      SDL_DestroyTexture(t);
    }
  }
  // A base wanted in a partial frame: the next frame is drawn whole, and keeps it.
  if (frame && damage_ && worth && keepable && e.base_seen == sig) whole_next_ = true;
  nodes_[&sprite].base_seen = sig;
  // Until there is a base, what lies beneath a child that hides the whole view is left out
  // (the first frame does not wait for pictures nobody sees).
  if (size_t shown = first_shown(sprite, s); shown > 0) return draw_rest(shown);
  if (g) draw_graphics(*g, s);
  draw_rest(0);
}

namespace {
constexpr uint64_t quick_remake_frames = 150;  // remade within this many frames of the last: too soon
constexpr uint64_t calm_frames = 300;          // unchanged this long: worth keeping again
}  // namespace

bool TreeRenderer::Remakes::worth(uint64_t frame) const { return quick < 2 || frame - changed_at >= calm_frames; }

void TreeRenderer::Remakes::made(uint64_t frame) {
  quick = made_at != 0 && frame - made_at < quick_remake_frames ? quick + 1 : 0;
  made_at = frame;
}

void TreeRenderer::release_base(NodeEntry& e) {
  if (!e.base_texture && !e.base_image) return;
  if (e.base_texture) SDL_DestroyTexture(e.base_texture);
  e.base_texture = nullptr;
  e.base_image.reset();
  stats_.cache_bytes -= std::min(stats_.cache_bytes, e.base_bytes);
  e.base_bytes = 0;
}

bool TreeRenderer::build_cache(NodeEntry& e, const Sprite& sprite, const State& s) {
  release_node(e);
  // The texture covers what the last draw put down, within what can be seen now.
  SDL_Rect area = to_sdl(e.drawn);
  SDL_Rect view{origin_x_, origin_y_, target_w_, target_h_};
  if (s.clip) view = {s.clip->x + origin_x_, s.clip->y + origin_y_, s.clip->w, s.clip->h};
  SDL_Rect both;
  if (!SDL_IntersectRect(&area, &view, &both)) return false;
  area = both;
  size_t bytes = static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4;
  if (bytes > max_cache_bytes / 3) return false;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return false;
  }
  ++offscreen_;
  int saved_w = target_w_, saved_h = target_h_, saved_ox = origin_x_, saved_oy = origin_y_;
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The stage lies on the opaque background: its texture starts from it and needs no blending.
  bool on_background = &sprite == stage_node_;
  SDL_SetRenderDrawColor(renderer_, (background_ >> 16) & 0xFF, (background_ >> 8) & 0xFF, background_ & 0xFF,
                         on_background ? 255 : 0);
  if (!on_background) SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  target_w_ = area.w;
  target_h_ = area.h;
  origin_x_ = area.x;
  origin_y_ = area.y;
  clip_known_ = false;
  apply_clip(std::nullopt);
  State inside = s;
  inside.m.tx += saved_ox - area.x;
  inside.m.ty += saved_oy - area.y;
  if (s.clip) {
    SDL_Rect c{s.clip->x + saved_ox - area.x, s.clip->y + saved_oy - area.y, s.clip->w, s.clip->h};
    SDL_Rect all{0, 0, area.w, area.h}, in;
    if (!SDL_IntersectRect(&c, &all, &in)) in = {0, 0, 0, 0};
    inside.clip = in;
  }
  uint64_t leaves = stats_.leaf_draws;
  records_.push_back({});
  building_ = true;
  if (const Graphics* g = sprite.graphics_if_any()) draw_graphics(*g, inside);
  draw_children(sprite, inside);
  building_ = false;
  records_.pop_back();
  stats_.leaf_draws = leaves;  // drawn into the texture, not counted as drawn on screen

  SDL_Texture* result = target;
  ImagePtr kept;
  bool opaque = false;
  if (!premultiplied_mode_) {
    // Read back and divided out, so the copy can be blended like any straight-alpha picture.
    result = nullptr;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0) {
        opaque = true;
        for (int y = 0; y < surface->h && opaque; ++y) {
          const auto* row =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
          for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
              opaque = false;
              break;
            }
        }
        if (!opaque) unpremultiply(surface);
        if (memory_ && direct_) {
          // Copied into the frame in memory by blend_onto: no texture needed.
          kept = make_image(surface);
          surface = nullptr;
        } else {
          result = SDL_CreateTextureFromSurface(renderer_, surface);
        }
      }
      if (surface) SDL_FreeSurface(surface);
    }
  }
  SDL_SetRenderTarget(renderer_, previous);
  --offscreen_;
  target_w_ = saved_w;
  target_h_ = saved_h;
  origin_x_ = saved_ox;
  origin_y_ = saved_oy;
  clip_known_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (result != target) SDL_DestroyTexture(target);
  if (!result && !kept) return false;
  if (result)
    SDL_SetTextureBlendMode(result, premultiplied_mode_ ? static_cast<SDL_BlendMode>(premultiplied_mode_)
                                    : opaque            ? SDL_BLENDMODE_NONE
                                                        : SDL_BLENDMODE_BLEND);
  NodeEntry& entry = nodes_[&sprite];
  entry.texture = result;
  entry.image = std::move(kept);
  entry.area = area;
  entry.opaque = opaque;
  entry.bytes = bytes;
  entry.used = frame_;
  stats_.cache_bytes += bytes;
  ++stats_.cache_builds;
  return true;
}

void TreeRenderer::release_node(NodeEntry& e) {
  release_base(e);
  if (!e.texture && !e.image) return;
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  e.image.reset();
  stats_.cache_bytes -= std::min(stats_.cache_bytes, e.bytes);
  e.bytes = 0;
}

// Entries of objects not drawn for a while go; past the byte budget, the least recently
// used textures go first.
void TreeRenderer::evict_nodes() {
  // Particles leave thousands of entries behind: a walk over all of them costs more than a
  // frame's drawing, so unused entries are looked for only every few frames, and too many are
  // cut down to three quarters at once (those not used in this frame first).
  bool over = nodes_.size() > max_node_entries;
  if (over || frame_ % node_sweep_period == 0) {
    size_t keep = over ? max_node_entries / 4 * 3 : max_node_entries;
    for (int pass = 0; pass < 2; ++pass) {
      for (auto it = nodes_.begin(); it != nodes_.end();) {
        bool unused = it->second.used + max_unused_node_frames < frame_;
        bool spare = nodes_.size() > keep && (pass == 1 || it->second.used < frame_);
        if (unused || spare) {
          release_node(it->second);
          it = nodes_.erase(it);
        } else {
          ++it;
        }
      }
      if (nodes_.size() <= keep) break;
    }
  }
  while (stats_.cache_bytes > max_cache_bytes) {
    NodeEntry* oldest = nullptr;
    for (auto& [object, e] : nodes_)
      if ((e.texture || e.image || e.base_texture || e.base_image) && (!oldest || e.used < oldest->used)) oldest = &e;
    if (!oldest) break;
    release_node(*oldest);
  }
}

// Pictures whose bounds cover the whole stage are backgrounds: they go on into the margins
// as far as their art reaches. A plain sheet covering the stage (a dimming veil) fills them.
void TreeRenderer::draw_margins(const Stage& stage, const Presentation& p) {
  std::vector<Rect> margins = p.margins();
  if (margins.empty()) return;
  Rect area = p.stage_rect();
  for (const Rect& m : margins) {
    State root;
    root.m = p.matrix();
    SDL_Rect clip = to_sdl(m);
    SDL_Rect whole{0, 0, target_w_, target_h_}, both;
    if (!SDL_IntersectRect(&clip, &whole, &both)) continue;
    root.clip = both;
    draw_margin_node(stage, root, area);
  }
}

void TreeRenderer::draw_margin_node(const DisplayObject& object, const State& parent, const Rect& stage_area) {
  if (!object.visible || object.maskRect) return;  // masked content stays within its mask
  State s = parent;
  s.m = parent.m * object.local_matrix();
  ColorTransform own = object.colorTransform;
  own.alphaMultiplier *= std::clamp(std::isfinite(object.alpha) ? object.alpha : 0.0, 0.0, 1.0);
  s.ct = compose_color(parent.ct, own);
  if (s.ct.alphaMultiplier <= 0 && s.ct.alphaOffset <= 0) return;
  auto covers = [&](const Rect& local) {
    Rect r = s.m.apply(local);
    return r.x <= stage_area.x + 1 && r.y <= stage_area.y + 1 && r.right() >= stage_area.right() - 1 &&
           r.bottom() >= stage_area.bottom() - 1;
  };
  auto sheet = [&](const Graphics& g) {
    // One filled rectangle over the whole stage: spread over the margin.
    const auto& cmds = g.commands();
    if (cmds.size() != 1 || cmds[0].kind != Graphics::Command::Kind::Rect || !cmds[0].filled) return false;
    if (!covers(g.bounds())) return false;
    SDL_Color c = transformed_color(cmds[0].fill_color, cmds[0].fill_alpha, s.ct);
    if (dry_) {
      begin_op(combine(graphics_content_hash(g), placement_key(s)), s.clip);
      note_drawn({static_cast<double>(s.clip->x), static_cast<double>(s.clip->y), static_cast<double>(s.clip->w),
                  static_cast<double>(s.clip->h)});
      return true;
    }
    if (!apply_clip(s.clip)) return true;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &*s.clip);
    return true;
  };
  if (dry_ && !dynamic_cast<const Sprite*>(&object)) begin_op(combine(hash_content(object), placement_key(s)), s.clip);
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    if (covers(bitmap->local_bounds())) draw_bitmap(*bitmap, s);
  } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
    if (!sheet(shape->graphics) && covers(shape->graphics.bounds())) draw_graphics(shape->graphics, s);
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    const Graphics* g = sprite->graphics_if_any();
    if (dry_ && g) begin_op(combine(graphics_content_hash(*g), placement_key(s)), s.clip);
    if (g && !sheet(*g) && covers(g->bounds())) draw_graphics(*g, s);
    const auto& children = sprite->children();
    for (size_t i = first_shown(*sprite, s); i < children.size(); ++i)
      if (children[i]) draw_margin_node(*children[i], s, stage_area);
  }
}
