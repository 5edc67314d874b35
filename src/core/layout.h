#pragma once
// Layout of the 1136 x 640 design on the stage.
#include "platform/display.h"

// Scales full-screen art by `ratio` and centres the design's rectangle on a w x h stage.
void centre_full_screen_art(DisplayObject& art, double ratio, double stage_w, double stage_h);
