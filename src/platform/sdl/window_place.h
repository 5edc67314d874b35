#pragma once
// The window's size and position, kept in the data folder when the window closes and used
// when it opens again, within the displays of the day.
#include <optional>
#include <string>
#include <vector>

struct WindowPlace {
  int x = 0, y = 0;  // top-left of the client area in screen units
  int width = 1136, height = 640;
  bool has_position = false;  // false: centred on the first display
  // The window manager's frame around the client area when the place was kept (0 without one).
  int border_left = 0, border_top = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The file in `data_dir` that holds the place.
std::string window_place_path(const std::string& data_dir);
// The kept place; null when the file is absent, damaged or holds no usable size.
std::optional<WindowPlace> load_window_place(const std::string& data_dir);
// Written whole and atomically; false on failure.
bool save_window_place(const std::string& data_dir, const WindowPlace& place);
// Where to ask for a new window so that its client area comes back to `place`: a window
// manager puts a new window's frame where the window asks, so the kept borders come off.
ScreenPoint requested_position(const WindowPlace& place);
// The place moved and, if need be, shrunk so the whole window lies on one display: the one
// holding the window's centre, else the first. No displays: the place as it is.
WindowPlace fit_to_displays(const WindowPlace& place, const std::vector<DisplayArea>& displays);
