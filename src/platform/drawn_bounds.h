#pragma once
// What an object puts on screen, as a rectangle: the pictures, drawings and text lines of the
// object and its shown descendants, texts as fitted (and cut at their boxes when clipped),
// all within their masks. Unlike bounds_in, hidden children and text boxes do not count.
#include "platform/display.h"

// In `space`'s coordinates (the stage's when null); empty when nothing is drawn.
Rect drawn_bounds(const DisplayObject& object, const DisplayObject* space = nullptr);
