/*
 * Loads the two DejaVu weights through SDL2_ttf and uses them both to draw lines as white images
 * and to tell the text layout how wide those lines are. One shared library hands out the open
 * fonts: drawing asks for the exact pixel size, while measuring asks for one reference size and
 * scales the result. Fonts and measured widths are each kept in a bounded cache that drops the
 * least recently used entry. The library sets itself up on first use, so no start-up call is
 * needed, and without a font drawing gives null.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/render.h"
#include "platform/text.h"

namespace {

constexpr const char* bold_font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* regular_font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int reference_px = 100;  // metrics are measured here and scaled linearly
constexpr size_t max_open_fonts = 32;
constexpr size_t max_measured_widths = 8192;  // per weight

// Orders by weight, then by size, so every pixel size of a weight is its own entry in the font
// map.
struct FontKey {
  bool bold;
  int px;
  bool operator<(const FontKey& o) const { return bold != o.bold ? bold < o.bold : px < o.px; }
};

// A least recently used cache of open fonts. order_ and fonts_ hold the same keys, and each map
// entry keeps the iterator of its list node, so a hit moves to the front without a search. Copying
// is barred because two copies would close the same fonts.
class FontLibrary {
public:
  FontLibrary() = default;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() {
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.first);
  }
  // The library keeps ownership of the returned font; a later call may evict and close it, so
  // callers use it at once and do not store it.
  TTF_Font* get(bool bold, int px) {
    if (!init()) return nullptr;
    // When the bold file is missing, a bold request becomes the regular key, so both weights share
    // one open font.
    FontKey key{bold && bold_ok_, px};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
      touch(found->second.second);
      return found->second.first;
    }
    const char* path = key.bold || !regular_ok_ ? bold_font_path : regular_font_path;
    TTF_Font* font = TTF_OpenFont(path, px);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The new key goes to the front before trimming, so opening a 33rd font closes the one unused
    // the longest and not the one about to be returned.
    order_.push_front(key);
    fonts_[key] = {font, order_.begin()};
    while (fonts_.size() > max_open_fonts) {
      FontKey old = order_.back();
      order_.pop_back();
      TTF_CloseFont(fonts_[old].first);
      fonts_.erase(old);
    }
    return font;
  }
  bool init() {
    if (tried_) return bold_ok_ || regular_ok_;
    // Set before the attempt, so a failed set-up is remembered too: the files are probed and the
    // warnings printed only once.
    tried_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
      std::fprintf(stderr, "fonts: SDL2_ttf unavailable: %s\n", TTF_GetError());
      return false;
    }
    bold_ok_ = probe(bold_font_path);
    regular_ok_ = probe(regular_font_path);
    if (!bold_ok_) std::fprintf(stderr, "fonts: %s missing\n", bold_font_path);
    if (!bold_ok_ && !regular_ok_) std::fprintf(stderr, "fonts: no font, text is not drawn\n");
    return bold_ok_ || regular_ok_;
  }
  bool available() { return init(); }

private:
  static bool probe(const char* path) {
    TTF_Font* f = TTF_OpenFont(path, 12);
    if (!f) return false;
    TTF_CloseFont(f);
    return true;
  }
  // Splicing relinks the node without invalidating iterators, so the one stored in the map stays
  // good.
  void touch(std::list<FontKey>::iterator it) { order_.splice(order_.begin(), order_, it); }
  bool tried_ = false, bold_ok_ = false, regular_ok_ = false;
  std::list<FontKey> order_;
  std::map<FontKey, std::pair<TTF_Font*, std::list<FontKey>::iterator>> fonts_;
};

FontLibrary& library() {
  static FontLibrary lib;
  return lib;
}

// The UTF-8 text split into one string per code point.
std::vector<std::string> code_points(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three. A
    // stray continuation byte counts as one, which keeps the loop moving on malformed text.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > utf8.size()) n = utf8.size() - i;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

int text_width(TTF_Font* font, const std::string& utf8) {
  int w = 0, h = 0;
  if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

SDL_Surface* white_line(TTF_Font* font, const std::string& utf8) {
  return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

// Glyph by glyph with extra spacing: coverage is merged by maximum, all pixels white.
SDL_Surface* spaced_line(TTF_Font* font, const std::string& utf8, double spacing_px) {
  std::vector<std::string> glyphs = code_points(utf8);
  std::vector<int> advances;
  double width = 0;
  for (const auto& g : glyphs) advances.push_back(text_width(font, g));
  // Negative spacing can carry the pen left of its start, so both extremes are tracked. Two
  // advances of 10 with spacing -15 put the pen at 0 and -5: the extent runs from -5 to 10, the
  // width is 15 and drawing starts at 5.
  double pen = 0, min_x = 0, max_x = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    min_x = std::min(min_x, pen);
    max_x = std::max(max_x, pen + advances[i]);
    pen += advances[i] + spacing_px;
  }
  width = max_x - min_x;
  int w = std::max(1, static_cast<int>(std::ceil(width))), h = TTF_FontHeight(font);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0x00FFFFFF);
  pen = -min_x;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    SDL_Surface* g = glyphs[i] == " " ? nullptr : white_line(font, glyphs[i]);
    if (g) {
      SDL_Surface* gc = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(g);
      if (gc) {
        // Only the drawing position is rounded; the pen keeps its fraction, so rounding errors do
        // not add up along the line.
        int ox = static_cast<int>(std::lround(pen));
        for (int y = 0; y < std::min(h, gc->h); ++y) {
          const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(gc->pixels) + y * gc->pitch);
          auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
          for (int x = 0; x < gc->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= w) continue;
            // Overlapping glyphs keep the stronger coverage: 200 over 100 stays 200, where a sum
            // could overflow the byte.
            uint32_t a = std::max(src[x] >> 24, dst[dx] >> 24);
            dst[dx] = (a << 24) | 0xFFFFFF;
          }
        }
        SDL_FreeSurface(gc);
      }
    }
    pen += advances[i] + spacing_px;
  }
  return out;
}

// Widths of measured strings at the reference size. Texts that change by the second (timers,
// amounts) are measured once each: the least recently used go first past the bound.
class WidthCache {
public:
  std::optional<double> find(const std::string& text) {
    auto found = widths_.find(text);
    if (found == widths_.end()) return std::nullopt;
    order_.splice(order_.begin(), order_, found->second.second);
    return found->second.first;
  }
  void add(const std::string& text, double width) {
    // The end iterator is a placeholder: the list needs the address of the stored key, which
    // exists only after the insertion.
    auto [it, added] = widths_.try_emplace(text, width, order_.end());
    if (!added) return;
    order_.push_front(&it->first);
    it->second.second = order_.begin();
    if (widths_.size() > max_measured_widths) {
      widths_.erase(*order_.back());
      order_.pop_back();
    }
  }
  size_t size() const { return widths_.size(); }

private:
  // Points at the keys inside widths_, whose addresses survive rehashing, so each text is stored
  // once.
  std::list<const std::string*> order_;  // most recently used first
  std::unordered_map<std::string, std::pair<double, std::list<const std::string*>::iterator>> widths_;
};

// Widths measured at the reference size and scaled, so layouts are independent of hinting.
class TtfMetrics : public FontMetrics {
public:
  // A text 250 wide at the reference size gives 50 at size 20. With letter spacing the glyphs are
  // measured singly, as spaced_line places them, and n glyphs get n - 1 gaps; empty text has
  // already returned, so the subtraction cannot wrap.
  double line_width(const std::string& utf8, double size, bool bold, double letter_spacing) const override {
    if (utf8.empty() || !(size > 0)) return 0;
    TTF_Font* font = library().get(bold, reference_px);
    if (!font) return 0;
    double scale = size / reference_px;
    if (letter_spacing == 0) return cached(font, bold, utf8) * scale;
    std::vector<std::string> glyphs = code_points(utf8);
    double sum = 0;
    for (const auto& g : glyphs) sum += cached(font, bold, g);
    return sum * scale + letter_spacing * static_cast<double>(glyphs.size() - 1);
  }
  double line_height(double size) const override {
    TTF_Font* font = library().get(true, reference_px);
    // Without a font the height is still usable for layout: size 20 gives 23.4.
    if (!font) return size * 1.17;
    return TTF_FontLineSkip(font) * size / reference_px;
  }
  size_t widths_held() const { return bold_widths_.size() + regular_widths_.size(); }

private:
  double cached(TTF_Font* font, bool bold, const std::string& text) const {
    WidthCache& cache = bold ? bold_widths_ : regular_widths_;
    if (std::optional<double> w = cache.find(text)) return *w;
    const double w = text_width(font, text);
    cache.add(text, w);
    return w;
  }
  mutable WidthCache bold_widths_, regular_widths_;
};

// Only observes the metrics, so once their last owner lets go the count of held widths reads 0.
std::weak_ptr<const TtfMetrics> installed_metrics;

}  // namespace

bool fonts_available() { return library().available(); }

ImagePtr render_text_line(const std::string& utf8, int px, bool bold, double spacing_px) {
  if (utf8.empty() || px <= 0) return nullptr;
  TTF_Font* font = library().get(bold, px);
  if (!font) return nullptr;
  // Spacing under a twentieth of a pixel is drawn as one run, which is cheaper and keeps the
  // font's kerning.
  SDL_Surface* s = std::fabs(spacing_px) < 0.05 ? white_line(font, utf8) : spaced_line(font, utf8, spacing_px);
  return make_image(s, true);
}

bool install_desktop_font_metrics() {
  if (!library().available()) return false;
  auto metrics = std::make_shared<TtfMetrics>();
  installed_metrics = metrics;
  install_font_metrics(metrics);
  return true;
}

size_t measured_widths_held() {
  std::shared_ptr<const TtfMetrics> metrics = installed_metrics.lock();
  return metrics ? metrics->widths_held() : 0;
}
