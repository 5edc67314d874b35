#pragma once
// Drawing a display object into a transparent bitmap, done by the renderer of the backend that
// installed one (the desktop's software renderer); headless runs without one draw nothing.
#include <functional>

class Bitmap;
class DisplayObject;

// Fills out.pixels and the bitmap's geometry so it covers the object's bounds in its own units;
// `scale` is the pixel density. False when nothing could be drawn.
using BitmapDrawer = std::function<bool(const DisplayObject& object, Bitmap& out, double scale)>;
void install_bitmap_drawer(BitmapDrawer drawer);
bool draw_into_bitmap(const DisplayObject& object, Bitmap& out, double scale = 1);
