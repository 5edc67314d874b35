#pragma once
// Drawing the display tree without a window, with SDL's software renderer: screenshots,
// drawing an object into a Bitmap's pixels, the SDL2_ttf text metrics and the art cache.
// Headless: needs no display and no video driver.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

class Bitmap;
class DisplayObject;
class Stage;
struct Presentation;

// What the tree renderer did so far.
struct RenderStats {
  uint64_t cache_hits = 0;    // subtrees copied from their texture
  uint64_t cache_builds = 0;  // subtree textures drawn
  uint64_t leaf_draws = 0;    // pictures and shapes drawn one by one onto the target
  size_t cache_bytes = 0;     // held by subtree textures now
};

// Draws the stage at its size on opaque black and saves it as a PNG; false on failure.
bool render_stage_to_png(Stage& stage, const std::string& path);
// Installs the SDL2_ttf-backed FontMetrics (fonts only, no video). False, with a warning,
// when no font could be opened: the estimate stays installed.
bool install_desktop_font_metrics();
// Draws `object` (its own position, scale and rotation left out; `scale` applied) into a
// transparent buffer: fills out.pixels (0xRRGGBBAA, row-major), pixel_width/height, and
// art_x/art_y/art_width/art_height so the bitmap covers the object's bounds in its own units.
bool draw_to_bitmap(const DisplayObject& object, Bitmap& out, double scale = 1);
// Makes draw_to_bitmap the game's bitmap drawer (platform/bitmap_draw.h).
void install_desktop_bitmap_drawer();
// Reads a PNG (any SDL2_image format) as 0xRRGGBBAA values; false when unreadable.
bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height);
// SVG rasterisations so far: a picture drawn again at the same size adds none.
uint64_t art_rasterise_count();
// Bytes held by the cached rasters of SVG pictures (bounded; least recently used go first).
size_t art_raster_bytes();
// Large pictures are rasterised in bands on several threads (on by default); off, in one
// piece (to compare the two).
void set_art_bands(bool on);
// Folder the art files are read from; empty restores <asset dir>/art. Clears the art cache.
void set_art_folder(const std::string& folder);

// A software renderer drawing into its own RGBA surface; keeps its caches between draws.
class OffscreenRenderer {
public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  bool ok() const;
  int width() const;
  int height() const;
  // Clears to `background` (0xRRGGBB) and draws the stage.
  void draw(Stage& stage, uint32_t background = 0x000000);
  // The stage as the window shows it: through `p`, margins included.
  void draw(Stage& stage, uint32_t background, const Presentation& p);
  void set_subtree_caching(bool on);
  // Whether `area` of an object on the stage shown through `p` lies wholly under opaque
  // pictures drawn above it (what a frame loop's look asks).
  bool hidden_under(const DisplayObject& object, const Rect& area, const Presentation& p);
  // Off: what lies under an opaque picture that hides the whole view is drawn all the same.
  void set_hidden_culling(bool on);
  // Pictures are blended straight into the frame's pixels rather than copied by SDL's
  // software renderer (on by default; the same pixels within rounding).
  void set_direct_blending(bool on);
  RenderStats stats() const;
  // On: a draw redraws only where the frame differs from the one the surface holds.
  void set_damage_tracking(bool on);
  // What the last draw redrew (x, y, width, height; width 0 when nothing).
  std::vector<int> last_damage() const;
  bool save_png(const std::string& path) const;
  // The surface as 0xRRGGBBAA values, row-major.
  std::vector<uint32_t> pixels() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
