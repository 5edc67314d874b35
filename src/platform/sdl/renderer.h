#pragma once
// Draws the display tree with an SDL_Renderer (a window's, or a software renderer on a
// surface). Transforms go through SDL_RenderGeometry so rotation, skew and mirroring work;
// colour transforms use vertex colours for multipliers and pre-tinted textures for offsets;
// masks become clip rectangles; filters draw offset copies in the filter colour beneath.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/image.h"
#include "platform/sdl/presentation.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"
#include "platform/text.h"

// A hash of the drawing commands (equal drawings, equal hashes).
uint64_t graphics_content_hash(const Graphics& g);

class TreeRenderer {
public:
  // `memory`: the surface a software renderer draws into, when known: pictures are then
  // blended straight into its pixels, faster than the renderer's own copies.
  explicit TreeRenderer(SDL_Renderer* renderer, SDL_Surface* memory = nullptr);
  ~TreeRenderer();
  TreeRenderer(const TreeRenderer&) = delete;
  TreeRenderer& operator=(const TreeRenderer&) = delete;

  // Clears to `background` (0xRRGGBB, opaque) and draws the stage; clears its dirty flag.
  void draw_stage(Stage& stage, uint32_t background = 0x000000);
  // The stage shown through `p`: clipped to its area, with the full-screen pictures and
  // sheets that cover the stage carried on into the margins around it.
  void draw_stage(Stage& stage, uint32_t background, const Presentation& p);
  // False when drawing the stage through `p` would repeat the last drawn frame exactly. A
  // draw_stage right after it, with nothing changed in between, reuses its content hashes.
  bool needs_draw(const Stage& stage, const Presentation& p, uint32_t background);
  // On: the target keeps the last frame, and a frame redraws only the area where what it
  // shows differs from that frame (off by default: every frame is drawn whole).
  void set_damage_tracking(bool on);
  // The area the last draw_stage drew (the whole target for a whole frame); empty when it
  // found nothing to change.
  SDL_Rect last_damage() const { return damage_rect_; }
  // The next frame is drawn whole (the target lost what it showed).
  void invalidate() { whole_next_ = true; }
  // Subtrees that stay unchanged are kept as textures and copied in one piece (on by default).
  void set_subtree_caching(bool on) { caching_ = on; }
  // What lies under an opaque full-view picture is not drawn (on by default).
  void set_hidden_culling(bool on) { culling_ = on; }
  // True when `area` (in the object's own coordinates) of an object on the stage shown through
  // `p` lies wholly under opaque pictures drawn above the object, or off the target.
  bool hidden_under(const DisplayObject& object, const Rect& area, const Presentation& p);
  // Pictures blended straight into the frame in memory, when there is one (on by default).
  void set_direct_blending(bool on) { direct_ = on; }
  using Stats = RenderStats;
  const Stats& stats() const { return stats_; }
  // Draws `object` with `m` in place of its own position, scale and rotation (its colour
  // transform, mask and filters still apply). The target is not cleared.
  void draw_object_content(const DisplayObject& object, const Matrix& m);
  // Bytes held by each of the caches, one line (for tracing memory).
  std::string memory_report() const;
  // Forgets every texture (the device lost them).
  void drop_textures();
  // Ends a frame: textures unused for a while are released.
  void end_frame();

private:
  struct State {
    Matrix m;
    ColorTransform ct;
    std::optional<SDL_Rect> clip;
    const std::vector<Filter>* filters = nullptr;
  };
  struct Texture {
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
    size_t bytes = 0;
  };
  struct TextEntry {
    ImagePtr image;
    uint64_t used = 0;
  };
  struct PixelEntry {
    uint64_t hash = 0;
    ImagePtr image;
    uint64_t used = 0;
  };
  struct HaloEntry {
    ImagePtr image;
    int pad = 0;
    uint64_t used = 0;
  };
  struct ShapeEntry {
    ImagePtr image;
    int origin_x = 0, origin_y = 0;  // device offset of the raster from the shape's origin
    uint64_t used = 0;
  };
  struct TurnEntry {
    ImagePtr image;
    int origin_x = 0, origin_y = 0;  // device offset of the raster from the picture's corner
    uint64_t used = 0;
  };
  struct ImageEntry {
    ImagePtr image;
    uint64_t used = 0;
  };
  using StretchKey = std::tuple<uint64_t, int, int, bool>;
  using TurnKey = std::tuple<uint64_t, int64_t, int64_t, int64_t, int64_t>;
  using TextKey = std::tuple<std::string, int, bool, int>;
  using ShapeKey = std::tuple<uint64_t, int64_t, int64_t, int64_t, int64_t>;
  using HaloKey = std::tuple<uint64_t, int, int, int, int, int, int>;
  using TintKey = std::tuple<uint64_t, int, int, int, int, int, int, int>;
  static TintKey tint_key(const ImagePtr& image, const ColorTransform& ct);

  // How soon a kept picture had to be made again, in frames: one remade twice in a row soon
  // after the last (a container whose countdown ticks every second under an animation) costs
  // more than it saves, and is not made again until its content has stayed unchanged a while.
  struct Remakes {
    uint64_t made_at = 0, changed_at = 0;  // frames: when it was last made, when its content changed
    int quick = 0;                         // remade soon after the last one, in a row
    bool worth(uint64_t frame) const;
    void made(uint64_t frame);
  };
  // A subtree kept as a texture: what it was drawn from and where it went.
  struct NodeEntry {
    uint64_t seen_hash = 0, seen_key = 0;  // content and placement of the last recorded draw
    bool recorded = false;
    Rect drawn;     // device bounds (whole target) of what that draw put down
    int draws = 0;  // pictures and shapes in it
    SDL_Texture* texture = nullptr;
    ImagePtr image;  // the same kept in memory, for the frame in memory (the texture then made when wanted)
    uint64_t texture_hash = 0, texture_key = 0;
    SDL_Rect area{0, 0, 0, 0};  // the texture's place on the whole target
    bool opaque = false;
    size_t bytes = 0;
    uint64_t used = 0;
    Remakes remakes;
    // Drawn first in the frame: its unchanged lower children over the background, as one.
    std::vector<uint64_t> child_sigs;
    uint64_t base_seen = 0, base_sig = 0;
    SDL_Texture* base_texture = nullptr;
    ImagePtr base_image;  // the same kept from the frame in memory
    SDL_Rect base_area{0, 0, 0, 0};
    size_t base_bytes = 0;
  };
  struct Record {
    Rect bounds;
    bool any = false;
    int draws = 0;
  };
  // One piece of a frame as it lands on the target: what is drawn and where (device pixels,
  // within its clip). Two frames show the same pixels wherever they cover them with the same
  // pieces in the same order.
  struct Op {
    uint64_t sig = 0;
    SDL_Rect area{0, 0, 0, 0};
    bool whole_only = false;  // must be drawn whole or not at all to look the same
  };
  // The pieces of a container in the list of the frame that visited it.
  struct Span {
    uint64_t hash = 0, key = 0;
    uint32_t begin = 0, end = 0;
  };
  // Content of every container under `object`, its own placement left out.
  uint64_t hash_content(const DisplayObject& object);
  uint64_t placement_key(const State& s) const;
  static uint64_t presentation_key(const Presentation& p, uint32_t background, const Stage& stage);
  void prepare(const Stage& stage);
  // The hash of what the frame shows: like the content hash, but what lies under an opaque
  // full-view picture counts only by where the covering starts, so an animation running under
  // a screen asks for no frame.
  uint64_t seen_hash(const DisplayObject& object, const State& parent, int depth);
  uint64_t seen_hash_of(const Stage& stage, const Presentation& p);
  void init_caching();
  // A container: from its texture when it is unchanged since a draw that was recorded,
  // else drawn piece by piece (and recorded).
  void draw_sprite(const Sprite& sprite, const State& s);
  bool build_cache(NodeEntry& e, const Sprite& sprite, const State& s);
  void note_drawn(const Rect& device, int draws = 1);
  void note_op(const Rect& device);
  void release_node(NodeEntry& e);
  void release_base(NodeEntry& e);
  void draw_over_background(const Sprite& sprite, const State& s, uint64_t key);
  void evict_nodes();
  void draw_margins(const Stage& stage, const Presentation& p);
  // The stage's state through `p`, clipped to its area; false when none of it is on the target.
  bool presented_root(const Presentation& p, State& root) const;
  // Lists the frame's pieces without drawing, and from the last frame's list finds the area
  // to draw (whole when `whole`). False when nothing needs drawing.
  bool find_damage(Stage& stage, const Presentation* p, uint64_t key, bool whole);
  void collect_sprite(const Sprite& sprite, const State& s);
  SDL_Rect diff_ops() const;
  // Drawing calls end here when nothing they would draw can show in this frame's area.
  bool skip_draw(const Rect& device) const;
  bool outside_damage(const Rect& device) const;
  // `clip` within this frame's area on the target (empty when they do not meet).
  std::optional<SDL_Rect> frame_clip(const std::optional<SDL_Rect>& clip) const;
  // The same for a copy of `texture` into `dest` under `m`. While listing, marks a scaled or
  // mirrored copy: clipped, such a copy samples its picture differently.
  bool skip_draw(const Rect& device, SDL_Texture* texture, const Rect& dest, const Matrix& m);
  static uint64_t combine(uint64_t a, uint64_t b) { return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2)); }
  void begin_op(uint64_t sig, const std::optional<SDL_Rect>& clip) {
    op_sig_ = sig;
    op_clip_ = clip;
  }
  // Clears the frame's area to the background (the whole target when no area is set).
  void clear_target(uint32_t background);
  void draw_margin_node(const DisplayObject& object, const State& parent, const Rect& stage_area);

  void draw_node(const DisplayObject& object, const State& parent, const Matrix* content_matrix);
  void draw_children(const Sprite& sprite, const State& s);
  bool narrow_clip(State& s, const Rect& local) const;
  // The first of the sprite's children not hidden under a later one's opaque picture.
  size_t first_shown(const Sprite& sprite, const State& s);
  bool hides_view(const DisplayObject& object, const State& parent, const SDL_Rect& view, int depth);
  void draw_graphics(const Graphics& g, const State& s);
  void draw_bitmap(const Bitmap& bitmap, const State& s);
  void draw_text(const TextField& field, const State& s);
  void draw_placeholder(const std::string& label, const Rect& box, const State& s);
  // One picture into `dest` (own coordinates). `base` is the colour of white images.
  void draw_image(const ImagePtr& image, const Rect& dest, const State& s, uint32_t base = 0xFFFFFF);
  // Copies of the picture in the filters' colours, beneath it.
  void draw_filter_copies(const ImagePtr& image, const Rect& dest, const State& s);
  // `trim` (texture pixels) bounds what is visible; `opaque`: nothing within it lets the
  // target show through, so an unscaled copy needs no blending.
  void submit(SDL_Texture* texture, const Rect& dest, const Matrix& m, SDL_Color color, const SDL_Rect* trim = nullptr,
              bool opaque = false);
  // Sets the clip (within the frame's area on the window); false when nothing can show.
  bool apply_clip(const std::optional<SDL_Rect>& clip);
  bool visible_on_target(const Rect& device_bounds) const;
  SDL_Texture* texture_for(const ImagePtr& image);
  // The frame in memory when pictures can be blended into it now (not into a texture).
  SDL_Surface* direct_target();
  // `submit` for the frame in memory: the picture blended straight into its pixels. False
  // when it cannot (a mirrored copy), and nothing was drawn.
  bool blend_direct(SDL_Surface* target, const ImagePtr& image, const Rect& dest, const Matrix& m, uint8_t alpha,
                    const SDL_Rect* trim, bool opaque, const std::optional<SDL_Rect>& clip, bool smooth);
  ImagePtr tinted_image_for(const ImagePtr& image, const ColorTransform& ct);
  ImagePtr stretched_for(const ImagePtr& image, int w, int h, bool smooth);
  SDL_Texture* tinted_texture_for(const ImagePtr& image, const ColorTransform& ct);
  ImagePtr text_image(const std::string& text, int px, bool bold, double spacing_px);
  ImagePtr pixel_image(const Bitmap& bitmap);
  // The filter's copies merged into one white image, for a picture drawn at `k` own units
  // per texture pixel; built once and cached.
  // The vector drawing rasterised once under the matrix's scale, rotation and skew (its
  // position left out), keyed by the drawing's content; no image when too large.
  const ShapeEntry& shape_for(const Graphics& g, const Matrix& m);
  void draw_geometry(const Graphics& g, const State& s);
  // The picture resampled under a rotation or skew, once, for the software renderer.
  const TurnEntry& turned_for(const ImagePtr& image, const Matrix& linear);
  const HaloEntry& halo_for(const ImagePtr& image, const Filter& filter, double k);

  SDL_Renderer* renderer_;
  bool software_ = false;  // colour modulation is slow there: colours are baked into textures
  uint64_t frame_ = 1;
  int target_w_ = 0, target_h_ = 0;
  std::optional<SDL_Rect> applied_clip_;
  bool clip_known_ = false;
  std::map<uint64_t, Texture> textures_;
  std::map<TintKey, Texture> tinted_;
  size_t texture_bytes_ = 0, tinted_bytes_ = 0;  // held by textures_ and tinted_
  // Keeps the textures of `map` within `limit` bytes: the least recently used go first, never
  // one used in this frame.
  template <class Map>
  void bound_textures(Map& map, size_t& bytes, size_t limit);
  std::map<TextKey, TextEntry> texts_;
  std::map<const Bitmap*, PixelEntry> pixels_;
  std::map<HaloKey, HaloEntry> halos_;
  std::map<ShapeKey, ShapeEntry> shapes_;
  std::map<TurnKey, TurnEntry> turned_;
  size_t turned_pixels_ = 0;  // at least what turned_ holds (entries dropped elsewhere not subtracted)
  std::vector<SDL_Vertex> vertices_;
  SDL_Surface* memory_ = nullptr;  // the software renderer's own surface, when known
  bool direct_ = true;
  std::map<TintKey, ImageEntry> tinted_images_;
  std::map<StretchKey, ImageEntry> stretched_;
  size_t tinted_image_bytes_ = 0, stretched_bytes_ = 0;  // at least what the two maps hold

  bool caching_ = true;
  bool culling_ = true;
  bool can_cache_ = false;           // render targets available
  int premultiplied_mode_ = 0;       // SDL_BlendMode for premultiplied copies, 0 when unsupported
  int origin_x_ = 0, origin_y_ = 0;  // the current target's place on the whole target
  std::unordered_map<const DisplayObject*, NodeEntry> nodes_;
  std::unordered_map<const DisplayObject*, uint64_t> hashes_;
  std::vector<Record> records_;
  Stats stats_;
  uint64_t last_hash_ = 0, last_key_ = 0;                   // what the last frame showed (its seen hash), how
  uint64_t seen_ = 0;                                       // the seen hash needs_draw found
  const DisplayObject* stage_node_ = nullptr;               // the stage being drawn
  bool building_ = false;                                   // drawing into a subtree's texture
  uint64_t frame_start_leaves_ = 0, frame_start_hits_ = 0;  // nothing drawn yet while they hold
  uint32_t background_ = 0;
  bool drawn_once_ = false;
  bool hashes_ready_ = false;  // needs_draw hashed the stage for the draw that follows

  bool damage_tracking_ = false;
  bool dry_ = false;                // listing the frame's pieces, drawing nothing
  bool whole_next_ = true;          // the next frame is drawn whole
  int offscreen_ = 0;               // drawing into a texture, not the target
  bool clip_void_ = false;          // the applied clip leaves nothing of the frame's area
  std::optional<SDL_Rect> damage_;  // this frame's area on the target, while drawing
  SDL_Rect damage_rect_{0, 0, 0, 0};
  uint64_t op_sig_ = 0;
  std::optional<SDL_Rect> op_clip_;
  std::vector<Op> ops_, last_ops_;
  std::unordered_map<const DisplayObject*, Span> spans_, last_spans_;
  uint64_t last_frame_key_ = 0;
  int last_target_w_ = 0, last_target_h_ = 0;
};
