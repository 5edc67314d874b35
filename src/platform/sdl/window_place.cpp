/*
 * Turns a window's place into a small JSON object and back, and works out where the window can go
 * on the current displays. Loading gives up on a bad size but merely drops a bad position or
 * border. The fitting and the frame correction are plain arithmetic on their arguments, with no
 * file access or shared state.
 */
#include "platform/sdl/window_place.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace {
constexpr int min_side = 200;
constexpr int max_side = 16384;
constexpr int max_border = 512;  // larger kept borders are taken for damage and read as none
}  // namespace

std::string window_place_path(const std::string& data_dir) { return data_dir + "/window.json"; }

std::optional<WindowPlace> load_window_place(const std::string& data_dir) {
  auto text = read_file(window_place_path(data_dir));
  if (!text) return std::nullopt;
  // With exceptions off, malformed text yields a discarded value, which the object test below
  // turns away.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto whole = [&](const char* key) -> std::optional<int> {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    double v = it->get<double>();
    // Checked before the cast, since converting an out-of-range double to int is undefined; the
    // negated form also refuses NaN.
    if (!(v >= -max_side * 4.0 && v <= max_side * 4.0)) return std::nullopt;
    return static_cast<int>(v);
  };
  auto w = whole("width"), h = whole("height");
  if (!w || !h || *w < min_side || *h < min_side || *w > max_side || *h > max_side) return std::nullopt;
  WindowPlace p;
  p.width = *w;
  p.height = *h;
  auto x = whole("x"), y = whole("y");
  // One coordinate alone is ignored, leaving the window to be centred.
  if (x && y) {
    p.x = *x;
    p.y = *y;
    p.has_position = true;
  }
  auto border = [&](const char* key) {
    auto v = whole(key);
    return v && *v >= 0 && *v <= max_border ? *v : 0;
  };
  p.border_left = border("border_left");
  p.border_top = border("border_top");
  return p;
}

bool save_window_place(const std::string& data_dir, const WindowPlace& place) {
  nlohmann::json j{{"width", place.width}, {"height", place.height}};
  if (place.has_position) {
    j["x"] = place.x;
    j["y"] = place.y;
    j["border_left"] = place.border_left;
    j["border_top"] = place.border_top;
  }
  return write_file_atomically(window_place_path(data_dir), j.dump() + "\n");
}

ScreenPoint requested_position(const WindowPlace& place) {
  // With x 100 and a left border of 8, the window asks for 92.
  return {place.x - place.border_left, place.y - place.border_top};
}

WindowPlace fit_to_displays(const WindowPlace& place, const std::vector<DisplayArea>& displays) {
  std::vector<DisplayArea> usable;
  for (const DisplayArea& d : displays)
    if (d.width > 0 && d.height > 0) usable.push_back(d);
  if (usable.empty()) return place;
  WindowPlace p = place;
  const DisplayArea* on = &usable.front();
  if (p.has_position) {
    // Widened to long before adding, so a large kept coordinate does not overflow int.
    long cx = static_cast<long>(p.x) + p.width / 2, cy = static_cast<long>(p.y) + p.height / 2;
    for (const DisplayArea& d : usable)
      if (cx >= d.x && cx < static_cast<long>(d.x) + d.width && cy >= d.y && cy < static_cast<long>(d.y) + d.height) {
        on = &d;
        break;
      }
  }
  // Size before position: the clamps below need width and height no larger than the display, or
  // their upper bound would fall under the lower.
  p.width = std::clamp(p.width, 1, on->width);
  p.height = std::clamp(p.height, 1, on->height);
  if (!p.has_position) {
    p.x = on->x + (on->width - p.width) / 2;
    p.y = on->y + (on->height - p.height) / 2;
  }
  // On a display at x 1920, 1280 wide, an 800-wide window keeps x within 1920 to 2400.
  p.x = std::clamp(p.x, on->x, on->x + on->width - p.width);
  p.y = std::clamp(p.y, on->y, on->y + on->height - p.height);
  p.has_position = true;
  return p;
}
