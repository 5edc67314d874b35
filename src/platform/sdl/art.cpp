/*
 * Turns picture files from the art folder into images sized for the screen, and caches the
 * results. A request enters through art_image: open_file reads the file once and finds its
 * intrinsic size, then an SVG is rasterised at a size bucket chosen from the requested pixels,
 * while a bitmap comes back as first decoded. For an SVG, decode tries threaded bands first and
 * falls back to a single pass when they return null. The cached files, the byte count and the use
 * tick are shared state that must change together, as evict_rasters and set_art_folder do.
 */
#include "platform/sdl/art.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/sdl/render.h"
#include "platform/sdl/start_trace.h"
#include "platform/services.h"

namespace {

struct Raster {
  ImagePtr image;
  uint64_t used = 0;  // tick of the last request
};

// There is one entry per requested name, failures included: ok stays false for a refused, missing
// or unreadable file. The bytes stay loaded because each new SVG size is rasterised from them
// again.
struct ArtFile {
  std::string name;
  bool ok = false;
  bool svg = false;
  std::string bytes;
  double width = 0, height = 0;   // intrinsic size of the picture
  std::map<int, Raster> rasters;  // by size bucket
};

std::map<std::string, ArtFile> art_files;
std::set<std::string> art_warned;
std::string art_folder_override;
uint64_t rasterise_count = 0;
// Four steps per doubling: neighbouring buckets differ in scale by 2^(1/4), about 1.19.
constexpr int buckets_per_octave = 4;
// Rasterised pictures kept, at most; past it the least recently asked for go (a window
// resized again and again would otherwise keep every size it passed through).
constexpr size_t max_raster_bytes = size_t{64} << 20;
size_t raster_bytes = 0;
uint64_t raster_tick = 0;

// Counts four bytes per pixel, so 100 by 50 is 20000; a null image counts as 0.
size_t bytes_of(const ImagePtr& image) { return image ? static_cast<size_t>(image->w()) * image->h() * 4 : 0; }

// Drops the least recently requested SVG raster, searched over all files, until the total fits.
// The raster just made is passed as keep and is spared even when it alone exceeds the limit; the
// search then finds no owner and the loop ends.
void evict_rasters(const ImagePtr& keep) {
  while (raster_bytes > max_raster_bytes) {
    ArtFile* owner = nullptr;
    std::map<int, Raster>::iterator oldest;
    for (auto& [name, file] : art_files) {
      // Bitmaps must stay: art_image takes the first entry of their map without checking that
      // there is one.
      if (!file.svg) continue;
      for (auto it = file.rasters.begin(); it != file.rasters.end(); ++it)
        if (it->second.image && it->second.image != keep && (!owner || it->second.used < oldest->second.used)) {
          owner = &file;
          oldest = it;
        }
    }
    if (!owner) return;
    // The min keeps the unsigned count from wrapping below zero.
    raster_bytes -= std::min(raster_bytes, bytes_of(oldest->second.image));
    owner->rasters.erase(oldest);
  }
}
constexpr double max_raster_side = 4096;

// Keyed by file name alone, so a second, different problem with the same file prints nothing until
// set_art_folder clears the set.
void warn_once(const std::string& file, const char* what) {
  if (art_warned.insert(file).second) std::fprintf(stderr, "art: %s: %s\n", file.c_str(), what);
}

// Accepts only relative names without a backslash. Two dots in a row are refused anywhere, so
// "a..b.png" fails as well as "../b.png".
bool safe_name(const std::string& file) {
  if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return false;
  return file.find('\\') == std::string::npos;
}

// Reads the leading number and ignores what follows, so "120px" gives 120. Zero means no usable
// length: no number, not finite or not positive.
double svg_length(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(v) || v <= 0) return 0;
  return v;
}

// The picture's intrinsic size from the <svg> element: width/height, else the viewBox.
bool svg_size(const std::string& bytes, double& w, double& h) {
  std::smatch tag;
  static const std::regex svg_tag("<svg\\b[^>]*>", std::regex::icase);
  if (!std::regex_search(bytes, tag, svg_tag)) return false;
  std::string head = tag.str();
  std::smatch m;
  static const std::regex width_attr("\\bwidth\\s*=\\s*[\"']([^\"']*)[\"']");
  static const std::regex height_attr("\\bheight\\s*=\\s*[\"']([^\"']*)[\"']");
  static const std::regex viewbox_attr("\\bviewBox\\s*=\\s*[\"']([^\"']*)[\"']");
  if (std::regex_search(head, m, width_attr)) w = svg_length(m[1]);
  if (std::regex_search(head, m, height_attr)) h = svg_length(m[1]);
  // One missing side is enough to take both from the viewBox, so the two always belong together:
  // width 50 alone with viewBox "0 0 200 100" gives 200 by 100.
  if ((w <= 0 || h <= 0) && std::regex_search(head, m, viewbox_attr)) {
    double x0, y0, vw, vh;
    if (std::sscanf(m.str(1).c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x0, &y0, &vw, &vh) == 4 && vw > 0 && vh > 0) {
      w = vw;
      h = vh;
    }
  }
  return w > 0 && h > 0;
}

// A width of 0 decodes at the natural size; otherwise an SVG is scaled to that width and the
// height follows the aspect. The stream reads the string in place, so the bytes must outlive the
// call. The caller owns the surface, which is null on failure.
SDL_Surface* decode_bytes(const std::string& bytes, bool svg, int width) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = svg && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}

// Large pictures are rasterised in horizontal bands at once on several threads: the same
// document with its view narrowed to each band's rows. Pixel rows are rasterised on their
// own, so the bands put together are the whole picture.
constexpr long long min_band_pixels = 300000;
bool bands_on = true;

// The <svg> element's attributes that place the view, when the document can be cut into
// bands: a plain width and height in user units and the same scale on both axes; no length
// given in percent (it would refer to the narrowed view), and gradients laid out in percent
// of their shape's own box (nothing in them refers to the view).
struct SvgView {
  std::string head;  // the <svg ...> tag
  size_t head_at = 0;
  double width = 0, height = 0, vx = 0, vy = 0, vw = 0, vh = 0;
};

// Gives nullopt at the first thing that rules bands out; the picture is then rasterised in one
// piece.
std::optional<SvgView> band_view(const std::string& bytes) {
  static const std::regex svg_tag("<svg\\b[^>]*>", std::regex::icase);
  static const std::regex number_attr("\\b(width|height)\\s*=\\s*\"([0-9.]+)\"");
  static const std::regex viewbox_attr("\\bviewBox\\s*=\\s*\"([^\"]*)\"");
  static const std::regex own_box_gradient("<(linear|radial)Gradient\\b[^>]*>");
  std::smatch tag;
  if (!std::regex_search(bytes, tag, svg_tag)) return std::nullopt;
  SvgView v;
  v.head = tag.str();
  v.head_at = static_cast<size_t>(tag.position());
  static const std::regex known_attr("\\s(xmlns(:\\w+)?|version|width|height|viewBox)\\s*=\\s*\"[^\"%]*\"");
  static const std::regex bare_tag("<svg\\s*/?>", std::regex::icase);
  // Removes the attributes that are understood and demands that nothing but the bare tag is left.
  // Any other attribute, or a known one holding a percent sign, therefore rules bands out.
  if (!std::regex_match(std::regex_replace(v.head, known_attr, ""), bare_tag)) return std::nullopt;
  for (auto it = std::sregex_iterator(v.head.begin(), v.head.end(), number_attr); it != std::sregex_iterator(); ++it)
    ((*it)[1] == "width" ? v.width : v.height) = std::strtod((*it)[2].str().c_str(), nullptr);
  if (!(v.width > 0) || !(v.height > 0)) return std::nullopt;
  std::smatch m;
  // Without a viewBox the view is the plain width and height, starting at 0, 0.
  v.vw = v.width;
  v.vh = v.height;
  if (std::regex_search(v.head, m, viewbox_attr) &&
      std::sscanf(m.str(1).c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &v.vx, &v.vy, &v.vw, &v.vh) != 4)
    return std::nullopt;
  // Both axes need one scale, within rounding: 200 by 100 over a viewBox of 100 by 50 gives 2 and
  // 2 and passes.
  if (!(v.vw > 0) || !(v.vh > 0) || std::fabs(v.width / v.vw - v.height / v.vh) > 1e-9 * (v.width / v.vw))
    return std::nullopt;
  std::string body = bytes.substr(v.head_at + v.head.size());
  static const std::regex gradient_place("\\b(x1|y1|x2|y2|cx|cy|r|fx|fy)\\s*=\\s*\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), own_box_gradient); it != std::sregex_iterator(); ++it) {
    std::string g = it->str();
    if (g.find("userSpaceOnUse") != std::string::npos) return std::nullopt;
    for (auto a = std::sregex_iterator(g.begin(), g.end(), gradient_place); a != std::sregex_iterator(); ++a)
      if (std::string value = (*a)[2]; value.empty() || value.back() != '%') return std::nullopt;
    // Blanks the accepted gradient so that its percentages don't trip the search below. Filling
    // with spaces keeps the length, so the iterator's positions stay valid.
    std::fill(body.begin() + it->position(), body.begin() + it->position() + it->length(), ' ');
  }
  if (body.find('%') != std::string::npos) return std::nullopt;
  return v;
}

// The document showing only rows [top, top + rows) of its raster `width` pixels wide.
std::string band_document(const std::string& bytes, const SvgView& v, double px_per_unit, int top, int rows) {
  // Pixel rows become user units: at 2 pixels per unit with vy 0, top 100 and rows 50 give a view
  // starting at y 50 and 25 units high.
  double y = v.vy + top / px_per_unit, h = rows / px_per_unit;
  char head[256];
  std::snprintf(
      head, sizeof head,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.17g\" height=\"%.17g\" viewBox=\"%.17g %.17g %.17g %.17g\">",
      v.vw, h, v.vx, y, v.vw, h);
  return bytes.substr(0, v.head_at) + head + bytes.substr(v.head_at + v.head.size());
}

// Returns null whenever bands can't be used or any band fails, and decode then does the whole
// picture in one pass.
SDL_Surface* decode_in_bands(const std::string& bytes, int width) {
  if (!bands_on || width <= 0) return nullptr;
  unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may report 0 when the count is unknown; that is treated like a single
  // core.
  if (cores < 2) return nullptr;
  auto view = band_view(bytes);
  if (!view) return nullptr;
  const double scale = static_cast<float>(width) / static_cast<float>(view->width);
  const int height = static_cast<int>(std::ceil(static_cast<float>(view->height) * static_cast<float>(scale)));
  if (static_cast<long long>(width) * height < min_band_pixels) return nullptr;
  const int bands = static_cast<int>(std::min<unsigned>(cores, 8));
  const double px_per_unit = width / view->vw;
  std::vector<SDL_Surface*> parts(static_cast<size_t>(bands), nullptr);
  std::vector<int> tops(static_cast<size_t>(bands) + 1);
  // Multiplying before dividing makes the last entry exactly the height and leaves no gaps: height
  // 1001 in 8 bands starts the last one at 875, with 126 rows.
  for (int i = 0; i <= bands; ++i) tops[static_cast<size_t>(i)] = height * i / bands;
  // Each worker writes only its own slot of parts, which already has its full size, so no lock is
  // needed. All are joined before a slot is read.
  std::vector<std::thread> workers;
  for (int i = 0; i < bands; ++i)
    workers.emplace_back([&, i] {
      const int top = tops[static_cast<size_t>(i)], rows = tops[static_cast<size_t>(i) + 1] - top;
      parts[static_cast<size_t>(i)] = decode_bytes(band_document(bytes, *view, px_per_unit, top, rows), true, width);
    });
  for (auto& w : workers) w.join();
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  bool whole = out != nullptr;
  for (int i = 0; i < bands; ++i) {
    SDL_Surface* part = parts[static_cast<size_t>(i)];
    const int top = tops[static_cast<size_t>(i)], rows = tops[static_cast<size_t>(i) + 1] - top;
    // A band may come out taller than asked, since its height is rounded, and the surplus rows are
    // ignored. Fewer rows, another width or another pixel format would break the row copy below.
    if (!part || part->w != width || part->h < rows || part->format->format != SDL_PIXELFORMAT_RGBA32) whole = false;
    if (whole)
      for (int r = 0; r < rows; ++r)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(top + r) * out->pitch,
                    static_cast<const uint8_t*>(part->pixels) + static_cast<size_t>(r) * part->pitch,
                    static_cast<size_t>(width) * 4);
    // Parts are freed even after a failure, so the loop must run to its end.
    if (part) SDL_FreeSurface(part);
  }
  if (!whole && out) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  return out;
}

SDL_Surface* decode(const ArtFile& art, int width) {
  // Counts one per picture, however many bands it is cut into.
  ++rasterise_count;
  double t0 = start_trace_on() ? ms_since_process_start() : 0;
  SDL_Surface* s = art.svg ? decode_in_bands(art.bytes, width) : nullptr;
  if (!s) s = decode_bytes(art.bytes, art.svg, width);
  if (start_trace_on())
    start_mark("art: " + std::to_string(static_cast<int>(ms_since_process_start() - t0)) + " ms for " + art.name +
               " at " + std::to_string(s ? s->w : 0) + "x" + std::to_string(s ? s->h : 0));
  return s;
}

ArtFile& open_file(const std::string& file) {
  auto found = art_files.find(file);
  if (found != art_files.end()) return found->second;
  // The entry is made before any check, so a failed file is remembered and not read again until
  // set_art_folder. Map nodes don't move, so the returned reference survives later insertions, but
  // not that clearing.
  ArtFile& art = art_files[file];
  art.name = file;
  if (!safe_name(file)) {
    warn_once(file, "refused name");
    return art;
  }
  auto bytes = read_file(art_folder() + "/" + file);
  if (!bytes) {
    warn_once(file, "missing");
    return art;
  }
  art.bytes = std::move(*bytes);
  std::string lower = file;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  art.svg = lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".svg") == 0;
  // An SVG that states its size is not decoded here; its first raster is made when art_image knows
  // the pixels needed.
  if (art.svg && svg_size(art.bytes, art.width, art.height)) {
    art.ok = true;
    return art;
  }
  // No size in the text (or not an SVG): decode once at the natural size.
  ImagePtr natural = make_image(decode(art, 0));
  if (!natural || natural->w() <= 0 || natural->h() <= 0) {
    warn_once(file, "unreadable");
    return art;
  }
  art.width = natural->w();
  art.height = natural->h();
  art.ok = true;
  // Bucket 0 is scale 1, the natural size of an SVG. A bitmap has just this one entry, whatever
  // its key.
  art.rasters[art.svg ? 0 : 1 << 20] = {natural, ++raster_tick};
  return art;
}

}  // namespace

// A folder set by set_art_folder is used as it is; "/art" is added only to the asset directory.
std::string art_folder() {
  if (!art_folder_override.empty()) return art_folder_override;
  std::string assets = services().symbols.asset_dir();
  if (assets.empty()) assets = VP_ASSET_DIR;
  return assets + "/art";
}

// An empty folder goes back to the default. Names are cached without their folder, so the old
// entries must go, and the byte count with them.
void set_art_folder(const std::string& folder) {
  art_folder_override = folder;
  art_files.clear();
  art_warned.clear();
  raster_bytes = 0;
}

uint64_t art_rasterise_count() { return rasterise_count; }
void set_art_bands(bool on) { bands_on = on; }
size_t art_raster_bytes() { return raster_bytes; }

ImagePtr art_image(const std::string& file, double pixel_w, double pixel_h) {
  ArtFile& art = open_file(file);
  if (!art.ok) return nullptr;
  if (!art.svg) return art.rasters.begin()->second.image;  // bitmaps are drawn scaled as they are
  // Uniform raster scale that covers the larger need, rounded up to a quarter octave.
  double k = std::max(pixel_w / art.width, pixel_h / art.height);
  if (!std::isfinite(k) || k <= 0) return nullptr;
  // For a 100 by 50 picture needed at 150 by 60, k is 1.5, log2(k) * 4 is about 2.34 and the
  // bucket is 3, a scale of about 1.68. The small subtraction keeps an exact step, such as k = 2
  // for bucket 4, from being rounded up by floating-point noise.
  int bucket = static_cast<int>(std::ceil(std::log2(k) * buckets_per_octave - 1e-9));
  double kb = std::exp2(static_cast<double>(bucket) / buckets_per_octave);
  double limit = max_raster_side / std::max(art.width, art.height);
  // Caps the longer side at max_raster_side. A side of 1000 needed at 5000 asks for bucket 10,
  // scale 5.66; the limit of 4.096 replaces it, with bucket 8. Larger requests for the same
  // picture then share that entry.
  if (kb > limit) {
    kb = limit;
    bucket = static_cast<int>(std::floor(std::log2(limit) * buckets_per_octave));
  }
  auto found = art.rasters.find(bucket);
  if (found != art.rasters.end()) {
    found->second.used = ++raster_tick;
    return found->second.image;
  }
  int width = std::max(1, static_cast<int>(std::ceil(art.width * kb)));
  // The border is part of the raster, so pad records its width, and bytes_of counts it too.
  ImagePtr raster = make_image(with_border(decode(art, width), 1));
  if (raster)
    raster->pad = 1;
  else
    warn_once(file, "cannot rasterise");
  // A failed raster is stored as null, so the same bucket is not tried again on every request.
  art.rasters[bucket] = {raster, ++raster_tick};
  raster_bytes += bytes_of(raster);
  // Runs after the new raster is stored and counted, so the total it compares with the limit is
  // complete.
  evict_rasters(raster);
  return raster;
}
