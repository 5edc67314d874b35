/*
 * Holds a single drawer for the whole program; draw_into_bitmap reports false until
 * install_bitmap_drawer has been given a non-empty one.
 */
#include "platform/bitmap_draw.h"

#include <utility>

namespace {
BitmapDrawer& installed() {
  static BitmapDrawer drawer;
  return drawer;
}
}  // namespace

void install_bitmap_drawer(BitmapDrawer drawer) { installed() = std::move(drawer); }

bool draw_into_bitmap(const DisplayObject& object, Bitmap& out, double scale) {
  const BitmapDrawer& drawer = installed();
  return drawer ? drawer(object, out, scale) : false;
}
