#pragma once
// Vector drawing as coloured triangles in device pixels, for SDL_RenderGeometry. Outlines
// are built in the shape's own coordinates, mapped by the matrix, then filled (convex fills
// get a half-pixel feathered edge) or stroked (mitred joins).
#include <SDL.h>

#include <vector>

#include "platform/display.h"
#include "platform/geometry.h"

namespace tess {

// The outline of a rectangle, rounded rectangle or circle command in its own coordinates;
// `device_scale` picks the number of segments of the curves.
std::vector<Point> outline(const Graphics::Command& c, double device_scale);
std::vector<Point> transformed(const std::vector<Point>& points, const Matrix& m);

bool is_convex(const std::vector<Point>& points);
// Fan fill; `feather` adds a rim of one pixel (half inside, half outside) fading out, for
// smooth edges (left off for pixel-aligned rectangles, which are crisp as they are).
void fill_convex(const std::vector<Point>& points, SDL_Color color, std::vector<SDL_Vertex>& out, bool feather = true);
// Any simple polygon, by ear clipping.
void fill_polygon(const std::vector<Point>& points, SDL_Color color, std::vector<SDL_Vertex>& out);
// A band `width` wide along the points; feathered like fills (the coverage stays `width`).
void stroke(const std::vector<Point>& points, bool closed, double width, SDL_Color color, std::vector<SDL_Vertex>& out,
            bool feather = true);

// The triangles of one command; fill and line colours are final (colour transform applied).
void command(const Graphics::Command& c, const Matrix& m, SDL_Color fill, SDL_Color line, std::vector<SDL_Vertex>& out);

}  // namespace tess
