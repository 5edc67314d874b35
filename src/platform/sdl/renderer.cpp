/*
 * Walks the display tree and draws it through an SDL renderer, passing a State of matrix, colour
 * transform, clip and filters from parent to child. A frame is a draw_stage followed by end_frame,
 * which advances the frame counter that serves the caches as their clock. needs_draw may come
 * before a presented draw_stage and, when it finds a change, leaves it the prepared hashes. While
 * damage_ is set, apply_clip confines drawing on the window to that area. hides_view finds opaque
 * pictures that cover a view, both to skip children while drawing and to answer hidden_under.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdl/art.h"
#include "platform/sdl/color.h"

namespace {
// An entry last used in frame 0 outlives the sweep at 240, as 0 + 300 + 1 is not below it, and
// goes at 360.
constexpr uint64_t eviction_period = 120;  // frames between cache sweeps
constexpr uint64_t max_unused_frames = 300;

// The clamp keeps the value, and the difference of two edges, within int. Callers round both edges
// and then subtract: 10.4 to 20.6 becomes 10 to 21, 11 wide, so areas that share an edge neither
// overlap nor leave a gap.
int device_edge(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e7, 1e7))); }

bool finite_matrix(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

constexpr size_t max_entries = 1500;  // past this, a cache keeps only what the last frame used

// Drops entries not used in the last `keep` frames (in the last frame only, when the cache
// has grown past its bound: a counter text or a spinning shape makes a new entry each frame).
template <class Map>
void evict_unused(Map& map, uint64_t frame, bool sweep, void (*release)(typename Map::mapped_type&)) {
  // UINT64_MAX / 2 stands for nothing to do now. end_frame has already advanced the counter: with
  // frame 8 and keep 0, an entry used in frame 7 stays (7 + 0 + 1 is not below 8) and one used in
  // frame 6 goes.
  uint64_t keep = map.size() > max_entries ? 0 : sweep ? max_unused_frames : UINT64_MAX / 2;
  if (keep == UINT64_MAX / 2) return;
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.used + keep + 1 < frame) {
      if (release) release(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

TreeRenderer::TreeRenderer(SDL_Renderer* renderer, SDL_Surface* memory) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_ && can_blend_onto(memory)) memory_ = memory;
  // SDL reads this hint when a texture is created, so it is set before this class makes one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  init_caching();
}

TreeRenderer::~TreeRenderer() { drop_textures(); }

// Must run while the renderer lives, since SDL_DestroyRenderer frees its textures too and the
// pointers held here would dangle. Images in memory, such as those in texts_ and shapes_, are
// kept.
void TreeRenderer::drop_textures() {
  whole_next_ = true;
  for (auto& [object, e] : nodes_) release_node(e);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : tinted_) SDL_DestroyTexture(t.texture);
  textures_.clear();
  tinted_.clear();
  texture_bytes_ = tinted_bytes_ = 0;
}

namespace {
size_t image_bytes(const ImagePtr& image) {
  return image ? static_cast<size_t>(image->w()) * static_cast<size_t>(image->h()) * 4 : 0;
}
template <class Map>
size_t images_in(const Map& map) {
  size_t n = 0;
  for (const auto& [key, e] : map) n += image_bytes(e.image);
  return n;
}
std::string megabytes(const char* what, size_t bytes, size_t count) {
  char line[96];
  std::snprintf(line, sizeof line, " %s %.1f MB/%zu", what, static_cast<double>(bytes) / (1 << 20), count);
  return line;
}
}  // namespace

std::string TreeRenderer::memory_report() const {
  return megabytes("textures", texture_bytes_, textures_.size()) + megabytes("tinted", tinted_bytes_, tinted_.size()) +
         megabytes("subtrees", stats_.cache_bytes, nodes_.size()) +
         megabytes("texts", images_in(texts_), texts_.size()) +
         megabytes("shapes", images_in(shapes_), shapes_.size()) +
         megabytes("halos", images_in(halos_), halos_.size()) +
         megabytes("turned", images_in(turned_), turned_.size()) +
         megabytes("tinted in memory", images_in(tinted_images_), tinted_images_.size()) +
         megabytes("resized", images_in(stretched_), stretched_.size()) +
         megabytes("pixels", images_in(pixels_), pixels_.size()) + megabytes("rasters", art_raster_bytes(), 0);
}

template <class Map>
void TreeRenderer::bound_textures(Map& map, size_t& bytes, size_t limit) {
  // Each round drops the least recently used entry. Those used in the current frame are passed
  // over, since the draw under way may still need them, so bytes can stay above the limit when no
  // others are left.
  while (bytes > limit) {
    auto oldest = map.end();
    for (auto it = map.begin(); it != map.end(); ++it)
      if (it->second.used < frame_ && (oldest == map.end() || it->second.used < oldest->second.used)) oldest = it;
    if (oldest == map.end()) return;
    SDL_DestroyTexture(oldest->second.texture);
    bytes -= std::min(bytes, oldest->second.bytes);
    map.erase(oldest);
  }
}
template void TreeRenderer::bound_textures(std::map<uint64_t, Texture>&, size_t&, size_t);
template void TreeRenderer::bound_textures(std::map<TintKey, Texture>&, size_t&, size_t);

void TreeRenderer::end_frame() {
  // The counter moves on first, so for the evictions below the frame just drawn is frame_ - 1.
  ++frame_;
  bool sweep = frame_ % eviction_period == 0;
  auto release = [](Texture& t) { SDL_DestroyTexture(t.texture); };
  evict_unused(textures_, frame_, sweep, +release);
  evict_unused(tinted_, frame_, sweep, +release);
  texture_bytes_ = tinted_bytes_ = 0;
  for (const auto& [id, t] : textures_) texture_bytes_ += t.bytes;
  for (const auto& [key, t] : tinted_) tinted_bytes_ += t.bytes;
  evict_unused<decltype(texts_)>(texts_, frame_, sweep, nullptr);
  evict_unused<decltype(pixels_)>(pixels_, frame_, sweep, nullptr);
  evict_unused<decltype(halos_)>(halos_, frame_, sweep, nullptr);
  evict_unused<decltype(shapes_)>(shapes_, frame_, sweep, nullptr);
  evict_unused<decltype(turned_)>(turned_, frame_, sweep, nullptr);
  // A changed size means something was evicted; only then are the bytes of the whole map added up
  // again.
  size_t tinted_before = tinted_images_.size(), stretched_before = stretched_.size();
  evict_unused<decltype(tinted_images_)>(tinted_images_, frame_, sweep, nullptr);
  evict_unused<decltype(stretched_)>(stretched_, frame_, sweep, nullptr);
  if (tinted_images_.size() != tinted_before) tinted_image_bytes_ = images_in(tinted_images_);
  if (stretched_.size() != stretched_before) stretched_bytes_ = images_in(stretched_);
  evict_nodes();
}

void TreeRenderer::draw_stage(Stage& stage, uint32_t background) {
  stage.look_closely();
  SDL_GetRendererOutputSize(renderer_, &target_w_, &target_h_);
  prepare(stage);
  hashes_ready_ = false;
  stage_node_ = &stage;
  background_ = background;
  // last_hash_ and last_key_ describe a presented frame, so needs_draw must not compare with them
  // after this one; with the flag off it returns true.
  drawn_once_ = false;  // not drawn through a presentation
  if (damage_tracking_) {
    // Not shown through a presentation: a key of its own, unlike any presented one.
    Presentation plain;
    plain.window_w = target_w_;
    plain.window_h = target_h_;
    plain.stage_w = plain.stage_h = -1;
    if (!find_damage(stage, nullptr, presentation_key(plain, background, stage), false)) {
      stage.dirty = false;
      return;
    }
  } else {
    damage_rect_ = {0, 0, target_w_, target_h_};
  }
  // Forgetting the clip makes the next apply_clip hand it to SDL even if it equals the last one.
  clip_known_ = false;
  clear_target(background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  frame_start_leaves_ = stats_.leaf_draws;
  frame_start_hits_ = stats_.cache_hits;
  draw_node(stage, State{}, nullptr);
  damage_.reset();
  clip_known_ = false;
  stage.dirty = false;
}

// Needs target_w_ and target_h_ up to date. On true root.clip is set, which hidden_under relies
// on: a stage 800 wide at scale 1.5 and x = 10 is clipped to 10..1210 on a target wide enough.
// False means the stage has no area on the target.
bool TreeRenderer::presented_root(const Presentation& p, State& root) const {
  root = State{};
  root.m = p.matrix();
  Rect area = p.stage_rect();
  SDL_Rect clip{device_edge(area.x), device_edge(area.y), 0, 0};
  clip.w = device_edge(area.right()) - clip.x;
  clip.h = device_edge(area.bottom()) - clip.y;
  SDL_Rect whole{0, 0, target_w_, target_h_}, both;
  if (!SDL_IntersectRect(&clip, &whole, &both)) return false;
  root.clip = both;
  return true;
}

void TreeRenderer::draw_stage(Stage& stage, uint32_t background, const Presentation& p) {
  if (!hashes_ready_) stage.look_closely();  // else needs_draw's caller has looked
  SDL_GetRendererOutputSize(renderer_, &target_w_, &target_h_);
  if (!hashes_ready_) prepare(stage);
  stage_node_ = &stage;
  background_ = background;
  uint64_t key = presentation_key(p, background, stage);
  // seen_ comes from needs_draw, so after that returned true this call must get the same stage,
  // unchanged, and the same presentation. The background may differ, as the key is computed anew.
  const uint64_t seen = hashes_ready_ ? seen_ : seen_hash_of(stage, p);
  hashes_ready_ = false;
  // Run on both ways out, also when nothing needed redrawing, so needs_draw compares with the
  // frame now on the target.
  auto done = [&] {
    stage.dirty = false;
    last_hash_ = seen;
    last_key_ = key;
    drawn_once_ = true;
  };
  if (damage_tracking_) {
    if (!find_damage(stage, &p, key, false)) return done();
  } else {
    damage_rect_ = {0, 0, target_w_, target_h_};
  }
  clip_known_ = false;
  clear_target(background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw_margins(stage, p);
  frame_start_leaves_ = stats_.leaf_draws;
  frame_start_hits_ = stats_.cache_hits;
  State root;
  if (presented_root(p, root)) draw_node(stage, root, nullptr);
  damage_.reset();
  clip_known_ = false;
  done();
}

void TreeRenderer::clear_target(uint32_t background) {
  SDL_SetRenderDrawColor(renderer_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 255);
  if (!damage_) {
    apply_clip(std::nullopt);
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL_RenderClear ignores the clip rectangle and would wipe the whole target, so a partial clear
  // is a fill. The blend mode is left at NONE; both draw_stage versions set BLEND again
  // afterwards.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (apply_clip(std::nullopt)) SDL_RenderFillRect(renderer_, &*damage_);
}

bool TreeRenderer::needs_draw(const Stage& stage, const Presentation& p, uint32_t background) {
  hashes_ready_ = false;
  // There is no presented frame to compare with; hashes_ready_ stays false, so draw_stage looks
  // and prepares for itself.
  if (!drawn_once_) return true;
  prepare(stage);
  seen_ = seen_hash_of(stage, p);
  hashes_ready_ = seen_ != last_hash_ || presentation_key(p, background, stage) != last_key_;
  return hashes_ready_;
}

void TreeRenderer::draw_object_content(const DisplayObject& object, const Matrix& m) {
  hashes_.clear();  // drawn as it is, never from a texture
  hashes_ready_ = false;
  damage_.reset();
  stage_node_ = nullptr;
  frame_start_leaves_ = ~uint64_t{0};
  SDL_GetRendererOutputSize(renderer_, &target_w_, &target_h_);
  clip_known_ = false;
  apply_clip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // m takes the place of the object's local matrix only: its visibility, alpha, colour transform,
  // mask and filters still apply.
  draw_node(object, State{}, &m);
}

void TreeRenderer::draw_node(const DisplayObject& object, const State& parent, const Matrix* content_matrix) {
  if (!object.visible) return;
  State s = parent;
  s.m = content_matrix ? *content_matrix : parent.m * object.local_matrix();
  if (!finite_matrix(s.m)) return;
  ColorTransform own = object.colorTransform;
  // Alpha is clamped to 0..1 and a non-finite one counts as 0; an alpha of 0.5 over a multiplier
  // of 0.5 gives 0.25.
  own.alphaMultiplier *= std::clamp(std::isfinite(object.alpha) ? object.alpha : 0.0, 0.0, 1.0);
  s.ct = compose_color(parent.ct, own);
  // A positive alpha offset can make even a zero multiplier visible, so both are checked before
  // the subtree is skipped.
  if (s.ct.alphaMultiplier <= 0 && s.ct.alphaOffset <= 0) return;
  if (object.maskRect && !narrow_clip(s, *object.own_mask())) return;
  // A text that overflows its box even at its smallest fitted size is cut at the box.
  if (const auto* text = dynamic_cast<const TextField*>(&object); text && text->fit_clips())
    if (!narrow_clip(s, text->local_bounds())) return;
  // An object's own filters replace those inherited from its parent; they do not add to them.
  if (!object.filters.empty()) s.filters = &object.filters;
  // Listing the frame's pieces: what a picture, text or drawing puts down is told by its
  // content and its place.
  if (dry_ && !dynamic_cast<const Sprite*>(&object)) begin_op(combine(hash_content(object), placement_key(s)), s.clip);

  if (const auto* text = dynamic_cast<const TextField*>(&object)) {
    draw_text(*text, s);
  } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    draw_bitmap(*bitmap, s);
  } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
    draw_graphics(shape->graphics, s);
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    draw_sprite(*sprite, s);
  } else {
    object.visit_children([&](DisplayObject& child) { draw_node(child, s, nullptr); });
  }
}

// Narrows the state's clip to a rectangle in its own coordinates; false when nothing is left.
bool TreeRenderer::narrow_clip(State& s, const Rect& local) const {
  // SDL clips are upright rectangles, so a turned mask cuts at its bounding box. Intersecting with
  // the inherited clip means a child cannot widen it: edges at 50..150 under a clip of 0..100
  // leave 50..100.
  Rect r = s.m.apply(local);
  SDL_Rect clip{device_edge(r.x), device_edge(r.y), 0, 0};
  clip.w = device_edge(r.right()) - clip.x;
  clip.h = device_edge(r.bottom()) - clip.y;
  SDL_Rect bounds = s.clip ? *s.clip : SDL_Rect{0, 0, target_w_, target_h_};
  SDL_Rect both;
  if (!SDL_IntersectRect(&clip, &bounds, &both)) return false;
  s.clip = both;
  return true;
}

void TreeRenderer::draw_children(const Sprite& sprite, const State& s) {
  const auto& children = sprite.children();
  for (size_t i = first_shown(sprite, s); i < children.size(); ++i)
    if (children[i]) draw_node(*children[i], s, nullptr);
}

// Children below one that hides the whole view under an opaque picture are not drawn (a
// screen's full background over the screens beneath it): their pictures are then not even
// rasterised until they show.
size_t TreeRenderer::first_shown(const Sprite& sprite, const State& s) {
  const auto& children = sprite.children();
  if (children.size() < 2 || !culling_) return 0;
  SDL_Rect view = s.clip ? *s.clip : SDL_Rect{0, 0, target_w_, target_h_};
  if (view.w <= 0 || view.h <= 0) return 0;
  // Searched from the top, so the highest cover wins and the most is skipped. Child 0 needs no
  // test, as starting there is the default.
  for (size_t i = children.size() - 1; i > 0; --i)
    if (children[i] && hides_view(*children[i], s, view, 0)) return i;
  return 0;
}

bool TreeRenderer::hides_view(const DisplayObject& object, const State& parent, const SDL_Rect& view, int depth) {
  if (!object.visible || object.maskRect) return false;
  State s = parent;
  s.m = parent.m * object.local_matrix();
  // Only plain, unrotated, fully opaque placements: nothing beneath can show through.
  if (!finite_matrix(s.m) || s.m.b != 0 || s.m.c != 0 || s.m.a <= 0 || s.m.d <= 0) return false;
  ColorTransform own = object.colorTransform;
  own.alphaMultiplier *= std::clamp(std::isfinite(object.alpha) ? object.alpha : 0.0, 0.0, 1.0);
  s.ct = compose_color(parent.ct, own);
  if (s.ct.alphaMultiplier < 1 || s.ct.alphaOffset < 0) return false;
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    if (bitmap->art.empty() || !bitmap->pixels.empty()) return false;
    Rect dest = bitmap->local_bounds();
    if (dest.empty()) return false;
    // A device pixel of room on each side, for the filtering at the picture's edge.
    Rect r = s.m.apply(dest);
    // For a view of 800 x 600 at 0, 0 the picture must reach from -1, -1 to 801, 601. Testing this
    // before art_image spares fetching art that could not cover the view anyway.
    if (r.x > view.x - 1 || r.y > view.y - 1 || r.right() < view.x + view.w + 1 || r.bottom() < view.y + view.h + 1)
      return false;
    ImagePtr image = art_image(bitmap->art, dest.width * s.m.a, dest.height * s.m.d);
    if (!image) return false;
    // Within the picture, the opaque rectangle (all of it, or a box but its rounded corners).
    const int pad = image->pad, content_w = image->w() - 2 * pad, content_h = image->h() - 2 * pad;
    const SDL_Rect& solid = solid_area(*image);
    if (content_w <= 0 || content_h <= 0 || solid.w <= 0 || solid.h <= 0) return false;
    // solid is in image pixels, padding included; kx and ky turn them into device pixels. With pad
    // 1, solid.x 11 and 200 content pixels shown 400 wide, the opaque part starts (11 - 1) * 2 =
    // 20 pixels right of r.x.
    const double kx = r.width / content_w, ky = r.height / content_h;
    const Rect opaque{r.x + (solid.x - pad) * kx, r.y + (solid.y - pad) * ky, solid.w * kx, solid.h * ky};
    return opaque.x <= view.x - 1 && opaque.y <= view.y - 1 && opaque.right() >= view.x + view.w + 1 &&
           opaque.bottom() >= view.y + view.h + 1;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite || depth >= 3) return false;
  const auto& children = sprite->children();
  // One child has to cover the view alone; children that cover it only together are not
  // recognised.
  for (size_t i = children.size(); i-- > 0;)
    if (children[i] && hides_view(*children[i], s, view, depth + 1)) return true;
  return false;
}

bool TreeRenderer::hidden_under(const DisplayObject& object, const Rect& area, const Presentation& p) {
  if (!culling_) return false;
  std::vector<const DisplayObject*> chain;  // the object first, the stage last
  for (const DisplayObject* o = &object; o; o = o->parent()) chain.push_back(o);
  if (!dynamic_cast<const Stage*>(chain.back())) return false;
  SDL_GetRendererOutputSize(renderer_, &target_w_, &target_h_);
  State root;
  if (!presented_root(p, root)) return true;  // nothing of the stage is on the target
  // Each link's state, as drawing reaches it; covers are checked with their parent's.
  std::vector<State> states(chain.size());
  State s = root;
  // Runs from the stage down, so states[i] holds what chain[i] hands to its children. Masks are
  // left out: one on a shared parent cuts the object and its cover alike.
  for (size_t i = chain.size(); i-- > 0;) {
    const DisplayObject& o = *chain[i];
    s.m = s.m * o.local_matrix();
    ColorTransform own = o.colorTransform;
    own.alphaMultiplier *= std::clamp(std::isfinite(o.alpha) ? o.alpha : 0.0, 0.0, 1.0);
    s.ct = compose_color(s.ct, own);
    states[i] = s;
  }
  if (!finite_matrix(states[0].m)) return false;
  // Rounded outwards, so a pixel touched only in part must be covered too: 10.2 to 20.4 becomes 10
  // to 21.
  const Rect d = states[0].m.apply(area);
  SDL_Rect view{static_cast<int>(std::floor(std::clamp(d.x, -1e7, 1e7))),
                static_cast<int>(std::floor(std::clamp(d.y, -1e7, 1e7))), 0, 0};
  view.w = static_cast<int>(std::ceil(std::clamp(d.right(), -1e7, 1e7))) - view.x;
  view.h = static_cast<int>(std::ceil(std::clamp(d.bottom(), -1e7, 1e7))) - view.y;
  SDL_Rect shown;
  if (!SDL_IntersectRect(&view, &*root.clip, &shown)) return true;  // off the target
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    const auto* parent = dynamic_cast<const Sprite*>(chain[i + 1]);
    if (!parent) continue;
    const auto& children = parent->children();
    // Siblings after the link's own place are drawn above it. If the link is not found, at ends at
    // the size and nothing is tested.
    size_t at = 0;
    while (at < children.size() && children[at].get() != chain[i]) ++at;
    for (size_t j = at + 1; j < children.size(); ++j)
      if (children[j] && hides_view(*children[j], states[i + 1], shown, 0)) return true;
  }
  return false;
}

bool TreeRenderer::apply_clip(const std::optional<SDL_Rect>& wanted) {
  if (dry_) return false;
  std::optional<SDL_Rect> clip = wanted;
  clip_void_ = false;
  if (damage_ && offscreen_ == 0) {
    // On the window only the frame's area is drawn; a clip outside it leaves nothing.
    SDL_Rect both;
    if (!clip) {
      clip = *damage_;
    } else if (SDL_IntersectRect(&*clip, &*damage_, &both)) {
      clip = both;
    } else {
      // A pixel off the target stands for the empty clip, because a null rectangle would lift
      // clipping altogether.
      clip = SDL_Rect{-2, -2, 1, 1};
      clip_void_ = true;
    }
  }
  if (clip_known_ && applied_clip_.has_value() == clip.has_value() &&
      (!clip || (clip->x == applied_clip_->x && clip->y == applied_clip_->y && clip->w == applied_clip_->w &&
                 clip->h == applied_clip_->h)))
    return !clip_void_;
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
  applied_clip_ = clip;
  clip_known_ = true;
  return !clip_void_;
}

// Touching an edge is not enough: a rectangle whose right() is 0 is out.
bool TreeRenderer::visible_on_target(const Rect& r) const {
  return r.right() > 0 && r.bottom() > 0 && r.x < target_w_ && r.y < target_h_ && std::isfinite(r.x) &&
         std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
