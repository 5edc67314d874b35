#include "platform/sdl/art.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "platform/files.h"
#include "platform/sdl/render.h"
#include "platform/services.h"

namespace {

struct Raster {
  ImagePtr image;
  uint64_t used = 0;  // tick of the last request
};

struct ArtFile {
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
constexpr int buckets_per_octave = 4;
// Rasterised pictures kept, at most; past it the least recently asked for go (a window
// resized again and again would otherwise keep every size it passed through).
constexpr size_t max_raster_bytes = size_t{64} << 20;
size_t raster_bytes = 0;
uint64_t raster_tick = 0;

size_t bytes_of(const ImagePtr& image) { return image ? static_cast<size_t>(image->w()) * image->h() * 4 : 0; }

void evict_rasters(const ImagePtr& keep) {
  while (raster_bytes > max_raster_bytes) {
    ArtFile* owner = nullptr;
    std::map<int, Raster>::iterator oldest;
    for (auto& [name, file] : art_files) {
      if (!file.svg) continue;
      for (auto it = file.rasters.begin(); it != file.rasters.end(); ++it)
        if (it->second.image && it->second.image != keep && (!owner || it->second.used < oldest->second.used)) {
          owner = &file;
          oldest = it;
        }
    }
    if (!owner) return;
    raster_bytes -= std::min(raster_bytes, bytes_of(oldest->second.image));
    owner->rasters.erase(oldest);
  }
}
constexpr double max_raster_side = 4096;

void warn_once(const std::string& file, const char* what) {
  if (art_warned.insert(file).second) std::fprintf(stderr, "art: %s: %s\n", file.c_str(), what);
}

bool safe_name(const std::string& file) {
  if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return false;
  return file.find('\\') == std::string::npos;
}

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
  if ((w <= 0 || h <= 0) && std::regex_search(head, m, viewbox_attr)) {
    double x0, y0, vw, vh;
    if (std::sscanf(m.str(1).c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x0, &y0, &vw, &vh) == 4 && vw > 0 && vh > 0) {
      w = vw;
      h = vh;
    }
  }
  return w > 0 && h > 0;
}

SDL_Surface* decode(const ArtFile& art, int width) {
  SDL_RWops* rw = SDL_RWFromConstMem(art.bytes.data(), static_cast<int>(art.bytes.size()));
  if (!rw) return nullptr;
  ++rasterise_count;
  SDL_Surface* s = art.svg && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}

ArtFile& open_file(const std::string& file) {
  auto found = art_files.find(file);
  if (found != art_files.end()) return found->second;
  ArtFile& art = art_files[file];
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
  art.rasters[art.svg ? 0 : 1 << 20] = {natural, ++raster_tick};
  return art;
}

}  // namespace

std::string art_folder() {
  if (!art_folder_override.empty()) return art_folder_override;
  std::string assets = services().symbols.asset_dir();
  if (assets.empty()) assets = VP_ASSET_DIR;
  return assets + "/art";
}

void set_art_folder(const std::string& folder) {
  art_folder_override = folder;
  art_files.clear();
  art_warned.clear();
  raster_bytes = 0;
}

uint64_t art_rasterise_count() { return rasterise_count; }
size_t art_raster_bytes() { return raster_bytes; }

ImagePtr art_image(const std::string& file, double pixel_w, double pixel_h) {
  ArtFile& art = open_file(file);
  if (!art.ok) return nullptr;
  if (!art.svg) return art.rasters.begin()->second.image;  // bitmaps are drawn scaled as they are
  // Uniform raster scale that covers the larger need, rounded up to a quarter octave.
  double k = std::max(pixel_w / art.width, pixel_h / art.height);
  if (!std::isfinite(k) || k <= 0) return nullptr;
  int bucket = static_cast<int>(std::ceil(std::log2(k) * buckets_per_octave - 1e-9));
  double kb = std::exp2(static_cast<double>(bucket) / buckets_per_octave);
  double limit = max_raster_side / std::max(art.width, art.height);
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
  ImagePtr raster = make_image(with_border(decode(art, width), 1));
  if (raster)
    raster->pad = 1;
  else
    warn_once(file, "cannot rasterise");
  art.rasters[bucket] = {raster, ++raster_tick};
  raster_bytes += bytes_of(raster);
  evict_rasters(raster);
  return raster;
}
