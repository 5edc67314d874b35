#pragma once
// The game's fonts through SDL2_ttf: DejaVu Sans Bold (and DejaVu Sans for non-bold runs),
// opened per pixel size on demand, text rendered as white coverage, and the FontMetrics
// the text layout uses, so layouts match what is drawn.
#include <cstddef>
#include <string>

#include "platform/sdl/image.h"

// White text of one line at `px` pixels; `spacing_px` > 0 or < 0 sets the glyphs one by
// one. Null when the text is empty or no font is available (warned once).
ImagePtr render_text_line(const std::string& utf8, int px, bool bold, double spacing_px);
// True once TTF is up and the bold font opened.
bool fonts_available();
// Strings whose widths the installed desktop metrics keep (bounded, least recently used
// dropped first); 0 when they are not installed.
size_t measured_widths_held();
