#pragma once
// Pictures from the asset set's art folder (SVG, or any format SDL2_image reads), rasterised
// at the scale in force and cached by (file, pixel size bucket). Process-wide, so every
// renderer shares the rasters.
#include <cstdint>
#include <string>

#include "platform/sdl/image.h"

// The picture `file` for drawing at about `pixel_w` x `pixel_h` device pixels; null (and one
// warning) when the file is missing, unreadable or its name leaves the art folder.
ImagePtr art_image(const std::string& file, double pixel_w, double pixel_h);
// Folder the art files are read from (default: <asset dir>/art).
std::string art_folder();
