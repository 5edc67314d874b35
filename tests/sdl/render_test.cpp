// The desktop renderer, headless: scenes drawn with the software renderer, read back.
#include "platform/sdl/render.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "../support/scene.h"
#include "platform/sdl/presentation.h"
#include "platform/sdl/tessellate.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// Plain ints rather than bytes, so that sums of channels, such as the three stroke rows added up
// below, do not wrap at 255.
struct Rgba {
  int r, g, b, a;
};
// Red is in the top byte and alpha in the lowest: 0xFF800040 gives r 255, g 128, b 0, a 64.
Rgba unpack(uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}

// Each test gets a fresh 240 by 140 stage, puts its objects on it, calls draw() and reads single
// pixels with at(). The art files are written before the art folder is set, so pictures can be
// found by name from the first draw.
class RenderTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp_render_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "art");
    install_headless_services((dir_ / "data").string(), 1.7e12);
    // A plain white square, and a picture half red (left) half blue (right).
    write(
        dir_ / "art" / "white.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#ffffff"/></svg>)");
    write(dir_ / "art" / "halves.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
          R"(<rect width="20" height="20" fill="#ff0000"/><rect x="20" width="20" height="20" fill="#0000ff"/></svg>)");
    set_art_folder((dir_ / "art").string());
    install_desktop_font_metrics();
    stage_ = std::make_shared<Stage>();
    stage_->resize(240, 140);
  }
  void TearDown() override {
    set_art_folder("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The unnamed stream is closed at the end of the statement, so the file is complete on disk when
  // this returns.
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

  template <class T>
  std::shared_ptr<T> add(Sprite& parent, double x, double y) {
    return add_at<T>(parent, x, y);
  }
  std::shared_ptr<Bitmap> picture(Sprite& parent, const std::string& art, double x, double y, double w, double h) {
    auto b = add<Bitmap>(parent, x, y);
    b->art = art;
    b->art_width = w;
    b->art_height = h;
    return b;
  }
  // The frame takes the stage's size at the time of the call, so a test that needs another size
  // resizes the stage first. The check is EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::vector<uint32_t> draw() {
    OffscreenRenderer r(stage_->stageWidth(), stage_->stageHeight());
    EXPECT_TRUE(r.ok());
    r.draw(*stage_);
    return r.pixels();
  }
  // Pixels are stored row by row: (45, 20) on a 240-wide stage is index 20 * 240 + 45 = 4845. The
  // stage must keep the width it was drawn with, and x and y must lie inside it, as nothing checks
  // them.
  Rgba at(const std::vector<uint32_t>& px, int x, int y) const { return unpack(px[y * stage_->stageWidth() + x]); }

  fs::path dir_;
  std::shared_ptr<Stage> stage_;
};

TEST_F(RenderTest, SceneSavedAsPngIsNotBlank) {
  auto shape = add<Shape>(*stage_, 0, 0);
  shape->graphics.beginFill(0x00AA00);
  shape->graphics.drawRect(10, 10, 60, 40);
  // Ending the fill first leaves the circle as a bare stroke, which the check for an empty centre
  // relies on.
  shape->graphics.endFill();
  shape->graphics.lineStyle(3, 0xFFD700);
  shape->graphics.drawCircle(40, 90, 20);
  auto text = add<TextField>(*stage_, 80, 10);
  text->fieldWidth = 150;
  text->fieldHeight = 40;
  text->format.size = 24;
  text->setTextFormat(text->format);
  text->text("€ 100");
  text->filters.push_back(Filter{Filter::Kind::Outline, 0xFF0000, 1, 2, 2, 0});
  auto holder = add<Sprite>(*stage_, 160, 60);
  // With the holder at (160, 60) the mask covers x 160..180 and y 60..80, while the blue square
  // would reach x 220. The two probes at x 170 and 200 fall on either side of the mask's edge.
  holder->maskRect = Rect{0, 0, 20, 20};
  auto inner = add<Shape>(*holder, 0, 0);
  inner->graphics.beginFill(0x0000FF);
  inner->graphics.drawRect(0, 0, 60, 60);
  auto dimmed = picture(*stage_, "white.svg", 80, 80, 40, 40);
  dimmed->colorTransform = ColorTransform::tint(0x000000, 0.6);

  std::string path = std::string(VP_BUILD_DIR) + "/render_test_scene.png";
  ASSERT_TRUE(render_stage_to_png(*stage_, path));
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(read_png(path, px, w, h));
  ASSERT_EQ(w, 240);
  ASSERT_EQ(h, 140);
  // Nothing is drawn in the top left corner, so px[0] stands for the background. The green
  // rectangle alone has 60 * 40 = 2400 pixels, enough to pass the limit.
  size_t differing = std::count_if(px.begin(), px.end(), [&](uint32_t p) { return p != px[0]; });
  EXPECT_GT(differing, 2000u);

  auto s = [&](int x, int y) { return unpack(px[y * w + x]); };
  EXPECT_GT(s(40, 30).g, 150);                              // the filled rectangle
  // The circle's top is at 90 - 20 = 70 and the line is 3 wide, so it spans about y 68.5 to 71.5.
  // Adding three rows makes the check independent of how the edge rows are softened.
  EXPECT_GT(s(40, 69).r + s(40, 70).r + s(40, 71).r, 400);  // the circle's stroke at its top
  EXPECT_LT(s(40, 90).r, 30);                               // and nothing inside it
  EXPECT_GT(s(170, 70).b, 200);                             // the masked child inside its mask
  EXPECT_LT(s(200, 70).b, 30);                              // and clipped outside
  Rgba dim = s(100, 100);
  EXPECT_GT(dim.r, 80);  // a black tint of 0.6 leaves 40% of white
  EXPECT_LT(dim.r, 125);
  // The text: white glyph pixels and red outline pixels in its box.
  int white = 0, red = 0;
  // The loop covers exactly the text field's box, 150 by 40 from (80, 10). The other objects lie
  // outside it, so their white, red or blue cannot be counted as text.
  for (int y = 10; y < 50; ++y)
    for (int x = 80; x < 230; ++x) {
      Rgba p = s(x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
      if (p.r > 200 && p.g < 60 && p.b < 60) ++red;
    }
  EXPECT_GT(white, 40);
  EXPECT_GT(red, 40);
}

TEST_F(RenderTest, EuroGlyphIsDrawn) {
  // A glyph the font lacks draws as its "missing" box; the euro sign must not look like that.
  auto lit_pixels = [&](const std::string& glyph) {
    // Each glyph is drawn alone at the same place, so the two masks can be compared pixel by
    // pixel.
    stage_->removeChildren();
    auto text = add<TextField>(*stage_, 0, 0);
    text->fieldWidth = 200;
    text->fieldHeight = 60;
    text->format.size = 40;
    text->setTextFormat(text->format);
    text->text(glyph);
    std::vector<uint32_t> px = draw();
    std::vector<bool> lit;
    // A yes or no per pixel drops the soft edge shades and leaves the glyph's shape.
    for (uint32_t p : px) lit.push_back(unpack(p).r > 128);
    return lit;
  };
  // U+E000 is a private-use code point with no standard character, so it serves as the sample of a
  // glyph the font lacks.
  std::vector<bool> euro = lit_pixels("\u20AC"), missing = lit_pixels("\uE000");
  // The inequality alone would also pass if the euro sign drew nothing at all, hence the minimum
  // count.
  EXPECT_GT(std::count(euro.begin(), euro.end(), true), 100);
  EXPECT_NE(euro, missing);
}

TEST_F(RenderTest, TransformsRotateAndMirrorPictures) {
  // Mirrored: red lands on the right.
  auto mirrored = picture(*stage_, "halves.svg", 0, 0, 40, 20);
  mirrored->x = 50;
  mirrored->y = 10;
  // The picture flips about its own origin: a local x lands at 50 - x, so the red part 0..20 goes
  // to 50..30.
  mirrored->scaleX = -1;
  // Rotated by 180 degrees about its origin: also red on the right, and above its y.
  auto rotated = picture(*stage_, "halves.svg", 150, 60, 40, 20);
  // A local point (x, y) lands at (150 - x, 60 - y).
  rotated->rotation = 180;
  // Rotated by 90: a vertical strip, red on top... below its origin and left of it.
  auto quarter = picture(*stage_, "halves.svg", 220, 80, 40, 20);
  // Positive angles turn clockwise on a stage whose y points down: a local point (x, y) lands at
  // (220 - y, 80 + x), so the red half comes first from the top.
  quarter->rotation = 90;
  std::vector<uint32_t> px = draw();
  EXPECT_GT(at(px, 45, 20).r, 200);  // mirrored: x 10..50, red at 30..50
  EXPECT_GT(at(px, 15, 20).b, 200);
  EXPECT_GT(at(px, 140, 50).r, 200);  // rotated 180: x 110..150, y 40..60, red at 130..150
  EXPECT_GT(at(px, 120, 50).b, 200);
  EXPECT_GT(at(px, 210, 90).r, 200);  // rotated 90: x 200..220, y 80..120, red at 80..100
  EXPECT_GT(at(px, 210, 110).b, 200);
}

TEST_F(RenderTest, ColourTransformsAndAlphaCompose) {
  struct Case {
    ColorTransform ct;
    double alpha;
    Rgba expect;
  };
  ColorTransform red_offset;
  // Zero multipliers wipe out the picture's own colour, so the red that remains can come only from
  // the offset.
  red_offset.redMultiplier = red_offset.greenMultiplier = red_offset.blueMultiplier = 0;
  red_offset.redOffset = 255;
  ColorTransform half_green;
  half_green.redMultiplier = half_green.blueMultiplier = 0;
  half_green.greenMultiplier = 0.5;
  const Case cases[] = {
      {ColorTransform{}, 1, {255, 255, 255, 255}},
      {ColorTransform::tint(0x000000, 0.6), 1, {102, 102, 102, 255}},
      {ColorTransform{}, 0.5, {128, 128, 128, 255}},
      {red_offset, 1, {255, 0, 0, 255}},
      {half_green, 1, {0, 128, 0, 255}},
      {ColorTransform::tint(0x0000FF, 1), 1, {0, 0, 255, 255}},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Slots are 40 wide with 30-wide pictures, so the six cases end at x 235, inside the 240-wide
    // stage, and do not touch each other.
    auto b = picture(*stage_, "white.svg", 5 + 40 * i, 5, 30, 30);
    b->colorTransform = c.ct;
    b->alpha = c.alpha;
    ++i;
  }
  std::vector<uint32_t> px = draw();
  for (int k = 0; k < i; ++k) {
    // This is the centre of picture k: 5 + 40 * k + 15. Away from the edges only the colour
    // arithmetic counts. For alpha 0.5, white over the black background gives 127.5, hence the
    // expected 128.
    Rgba p = at(px, 20 + 40 * k, 20);
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.r, cases[k].expect.r, 4);
    EXPECT_NEAR(p.g, cases[k].expect.g, 4);
    EXPECT_NEAR(p.b, cases[k].expect.b, 4);
  }
}

TEST_F(RenderTest, NestedMasksIntersectAndParentsTint) {
  // On the stage this mask covers x 20..120 and y 20..70. Its tint is set here, two levels above
  // the white fill, so the grey found below shows that it is handed down.
  auto outer = add<Sprite>(*stage_, 20, 20);
  outer->maskRect = Rect{0, 0, 100, 50};
  outer->colorTransform = ColorTransform::tint(0x000000, 0.5);
  auto inner = add<Sprite>(*outer, 50, 0);
  inner->maskRect = Rect{0, 0, 100, 100};  // intersected: x 70..120, y 20..70 on the stage
  // The fill covers 10..210 both ways on the stage, more than either mask, so every missing pixel
  // is the work of a mask.
  auto fill = add<Shape>(*inner, -60, -10);
  fill->graphics.beginFill(0xFFFFFF);
  fill->graphics.drawRect(0, 0, 200, 200);
  std::vector<uint32_t> px = draw();
  EXPECT_NEAR(at(px, 90, 40).r, 128, 4);
  // x 65 is inside the outer mask only, x 125 and y 75 inside the inner one only. Each probe fails
  // if one of the two masks is ignored.
  EXPECT_EQ(at(px, 65, 40).r, 0);
  EXPECT_EQ(at(px, 125, 40).r, 0);
  EXPECT_EQ(at(px, 90, 75).r, 0);
}

TEST_F(RenderTest, FilledShapesHaveNoGaps) {
  // Rotated and off-pixel shapes: no transparent pixel between two filled neighbours.
  for (int i = 0; i < 6; ++i) {
    // The shapes stand in three columns and two rows, each shifted by its own fraction: number 4
    // is at (86.48, 75.84), turned by 28 degrees.
    auto s = add<Sprite>(*stage_, 10 + (i % 3) * 75 + i * 0.37, 10 + (i / 3) * 65 + i * 0.21);
    s->rotation = i * 7;
    s->graphics().beginFill(0x8B0000);
    if (i % 2)
      s->graphics().drawCircle(30, 30, 28);
    else
      s->graphics().drawRoundRect(0, 0, 60, 40, 20);
  }
  std::vector<uint32_t> px = draw();
  // The fill's red is 139, so a pixel counts as filled once a little under half of it is covered.
  auto filled = [&](int x, int y) { return at(px, x, y).r > 60; };
  int holes = 0;
  // The outermost pixels are skipped because each one tested needs a neighbour on all four sides.
  for (int y = 1; y + 1 < 140; ++y)
    for (int x = 1; x + 1 < 240; ++x)
      if (!filled(x, y) && ((filled(x - 1, y) && filled(x + 1, y)) || (filled(x, y - 1) && filled(x, y + 1)))) ++holes;
  EXPECT_EQ(holes, 0);
}

TEST_F(RenderTest, SamePictureAtSameSizeIsRasterisedOnce) {
  picture(*stage_, "white.svg", 0, 0, 40, 40);
  draw();
  // Every draw() makes a new renderer, so an unchanged count means that the rasters outlive the
  // renderer that first needed them. The second picture also has to share the first one's raster,
  // although it stands elsewhere.
  uint64_t after_first = art_rasterise_count();
  draw();
  picture(*stage_, "white.svg", 50, 0, 40, 40);
  draw();
  EXPECT_EQ(art_rasterise_count(), after_first);
  picture(*stage_, "white.svg", 100, 0, 120, 120);  // three times larger: a new raster
  draw();
  EXPECT_GT(art_rasterise_count(), after_first);
}

TEST_F(RenderTest, MissingArtAndBadNamesDrawAPlaceholderWithoutCrashing) {
  picture(*stage_, "no_such_picture.svg", 10, 10, 100, 60);
  // A name that climbs out of the art folder must end in the same placeholder as a missing file.
  picture(*stage_, "../../etc/passwd", 120, 10, 100, 60);
  std::vector<uint32_t> px = draw();
  EXPECT_GT(at(px, 15, 15).r, 20);  // the grey placeholder box
  EXPECT_GT(at(px, 125, 15).r, 20);
}

TEST_F(RenderTest, DrawToBitmapGivesTransparentPixelsAroundTheContent) {
  TextField text;
  text.fieldWidth = 80;
  text.fieldHeight = 40;
  text.format.size = 28;
  text.setTextFormat(text.format);
  text.text("12");
  text.filters.push_back(Filter{Filter::Kind::Outline, 0x000000, 1, 2, 3, 0});
  Bitmap out;
  // The last argument is the number of pixels per stage unit: the bitmap has twice as many pixels
  // across as its art_width.
  ASSERT_TRUE(draw_to_bitmap(text, out, 2));
  ASSERT_EQ(out.pixels.size(), static_cast<size_t>(out.pixel_width) * out.pixel_height);
  EXPECT_NEAR(out.art_width * 2, out.pixel_width, 1e-9);
  int clear = 0, opaque_white = 0, opaque_black = 0;
  for (uint32_t p : out.pixels) {
    Rgba c = unpack(p);
    clear += c.a == 0;
    // Only fully opaque pixels count as letter or outline, so the half-clear rim of the glyphs
    // falls into neither group.
    opaque_white += c.a == 255 && c.r > 240;
    opaque_black += c.a == 255 && c.r < 16;
  }
  EXPECT_EQ(unpack(out.pixels[0]).a, 0);
  EXPECT_GT(clear, 100);
  EXPECT_GT(opaque_white, 50);
  EXPECT_GT(opaque_black, 50);
  // The bitmap then draws like any other picture.
  auto shown = std::make_shared<Bitmap>();
  shown->pixels = out.pixels;
  shown->pixel_width = out.pixel_width;
  shown->pixel_height = out.pixel_height;
  // The offset and size in stage units have to be copied along with the pixels, as the pixel
  // counts alone do not tell where and how large to draw.
  shown->art_x = out.art_x;
  shown->art_y = out.art_y;
  shown->art_width = out.art_width;
  shown->art_height = out.art_height;
  stage_->addChild(shown);
  std::vector<uint32_t> px = draw();
  int lit = 0;
  for (uint32_t p : px) lit += unpack(p).r > 200;
  EXPECT_GT(lit, 30);
}

// Coverage of the triangles: area times mean alpha (vertex alpha is interpolated linearly).
// Feathered edges fade out over one pixel centred on the outline, so this equals the
// shape's area.
double coverage(const std::vector<SDL_Vertex>& v) {
  double sum = 0;
  // Every three vertices form one triangle, with none shared through an index list.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const auto &a = v[i].position, &b = v[i + 1].position, &c = v[i + 2].position;
    double alpha = (v[i].color.a + v[i + 1].color.a + v[i + 2].color.a) / (3.0 * 255);
    // The absolute value makes the winding of a triangle irrelevant. Triangles that overlap are
    // counted twice, so a fill that covers an area more than once comes out too large.
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2 * alpha;
  }
  return sum;
}

TEST(Tessellate, FillsCoverTheShapeArea) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    double area;
  };
  // The arrow is the triangle of area 200 with a notch of 50 cut into its top, which tests a
  // concave corner. The reversed L lists the same outline the other way round and must give the
  // same 300.
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},
      {"arrow", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}, 150},
      {"reversed L", {{0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}, {0, 0}}, 300},
      {"triangle", {{0, 0}, {30, 0}, {0, 30}}, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SDL_Vertex> v;
    tess::fill_polygon(c.points, SDL_Color{255, 255, 255, 255}, v);
    EXPECT_NEAR(coverage(v), c.area, c.area * 0.02);
  }
  Graphics::Command circle;
  circle.kind = Graphics::Command::Kind::Circle;
  circle.x = circle.y = 50;
  circle.radius = 20;
  circle.filled = true;
  std::vector<SDL_Vertex> v;
  tess::command(circle, Matrix{}, SDL_Color{255, 255, 255, 255}, SDL_Color{}, v);
  // The area is 1256.6 with about 25 either way, which leaves room for a circle made of straight
  // segments.
  EXPECT_NEAR(coverage(v), 3.14159265 * 400, 1257 * 0.02);
  // A degenerate or self-crossing outline neither hangs nor crashes.
  tess::fill_polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, SDL_Color{1, 1, 1, 255}, v);
  // The repeated point makes an edge of no length, and NAN makes every ordered comparison false.
  // The result is not checked; returning at all is the test.
  tess::fill_polygon({{0, 0}, {0, 0}, {NAN, 1}}, SDL_Color{1, 1, 1, 255}, v);
}

TEST(Tessellate, StrokesAreAsWideAsTheLine) {
  struct Case {
    std::vector<Point> points;
    bool closed, feather;
    double width, area;
  };
  // A closed 100x50 rectangle with a 2-wide line covers 102x52 minus 98x48.
  const Case cases[] = {
      {{{0, 0}, {100, 0}}, false, true, 4, 400},
      {{{0, 0}, {100, 0}}, false, false, 4, 400},
      {{{0, 0}, {100, 0}}, false, true, 1, 100},
      {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true, false, 2, 102 * 52 - 98 * 48},
      {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true, true, 2, 102 * 52 - 98 * 48},
  };
  // An open line covers length times width, 100 * 4 = 400, with nothing added at its ends: round
  // caps would add about 12.6, beyond the tolerance of 4. The closed rectangle comes to 5304 -
  // 4704 = 600, its square outer corners included.
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> v;
    tess::stroke(c.points, c.closed, c.width, SDL_Color{1, 1, 1, 255}, v, c.feather);
    EXPECT_NEAR(coverage(v), c.area, c.area * 0.01) << c.width << (c.feather ? " feathered" : "");
  }
}

}  // namespace

namespace {

// A modal backdrop: a black sheet the size of the stage at alpha 0.6 dims what lies beneath.
// What a frame loop asks before building an effect: whether its area lies wholly under the
// opaque part of a picture drawn above it (a box with rounded corners covers all but them).
TEST_F(RenderTest, AreaHiddenOnlyWhollyUnderAnOpaquePictureAbove) {
  write(dir_ / "art" / "box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)"
                                  R"(<rect width="100" height="60" rx="12" fill="#802020"/></svg>)");
  auto effect = add<Sprite>(*stage_, 10, 0);
  auto screen = add<Sprite>(*stage_, 0, 0);
  picture(*screen, "box.svg", 50, 40, 100, 60);
  const Presentation p = fit_stage(240, 140, 240, 140);
  OffscreenRenderer r(240, 140);
  ASSERT_TRUE(r.ok());
  struct Case {
    const char* what;
    Rect area;  // in the effect's units: 10 to the left of the stage's
    bool hidden;
  };
  for (const Case& c : {Case{"inside", {50, 45, 70, 40}, true}, Case{"in a rounded corner", {41, 41, 8, 8}, false},
                        Case{"across the right edge", {130, 50, 20, 10}, false},
                        Case{"beside the box", {0, 0, 20, 20}, false}, Case{"off the stage", {300, 0, 10, 10}, true}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.hidden_under(*effect, c.area, p), c.hidden);
  }
  const Rect inside{50, 45, 70, 40};
  screen->alpha = 0.5;  // the box lets it through
  EXPECT_FALSE(r.hidden_under(*effect, inside, p));
  screen->alpha = 1;
  stage_->setChildIndex(effect.get(), 1);  // drawn over the box
  EXPECT_FALSE(r.hidden_under(*effect, inside, p));
}

// A modal backdrop: a black sheet the size of the stage at alpha 0.6 dims what lies beneath.
TEST_F(RenderTest, StageSizedTranslucentSheetDimsWhatLiesBeneath) {
  // This must come before draw(), which takes its frame size from the stage.
  stage_->resize(1136, 640);
  auto white = add<Shape>(*stage_, 0, 0);
  white->graphics.beginFill(0xFFFFFF, 1);
  white->graphics.drawRect(0, 0, 1136, 640);
  white->graphics.endFill();
  auto sheet = add<Shape>(*stage_, 0, 0);
  sheet->graphics.beginFill(0x000000, 1);
  sheet->graphics.drawRect(0, 0, 1136, 640);
  sheet->graphics.endFill();
  // The fill itself is opaque and only the object's alpha makes it see-through, so white keeps
  // 40%: 255 * 0.4 = 102.
  sheet->alpha = 0.6;
  std::vector<uint32_t> px = draw();
  Rgba c = at(px, 568, 320);
  EXPECT_NEAR(c.r, 102, 6);
  EXPECT_NEAR(c.g, 102, 6);
}

}  // namespace
