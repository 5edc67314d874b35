// Pictures blended straight into the frame in memory look as SDL's software renderer draws
// them: tinted, faded, resized, turned, partly off the stage, clipped, and as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/sdl/art.h"
#include "platform/sdl/image.h"
#include "platform/sdl/render.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// The mask keeps the result in 0..255, and the signed int lets compare() subtract two channels
// without wrapping below zero.
int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

class DirectBlendTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("vp_direct_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "art");
    install_headless_services((dir_ / "data").string(), 1.7e12);
    // A soft spark: see-through rings around an opaque core, and hard-edged colours.
    std::ofstream(dir_ / "art" / "spark.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
           R"(<circle cx="16" cy="16" r="15" fill="#ffd040" fill-opacity="0.35"/>)"
           R"(<circle cx="16" cy="16" r="9" fill="#ff8020" fill-opacity="0.8"/>)"
           R"(<rect x="12" y="12" width="8" height="8" fill="#ffffff"/></svg>)";
    std::ofstream(dir_ / "art" / "sheet.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"><rect width="120" height="80" fill="#204080"/>)"
           R"(<rect x="20" y="10" width="40" height="60" fill="#e0e020"/></svg>)";
    set_art_folder((dir_ / "art").string());
    install_desktop_font_metrics();
  }
  void TearDown() override {
    set_art_folder("");
    reset_services();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A stage over a two-colour felt, with what `build` adds on top.
  std::shared_ptr<Stage> scene(const std::function<void(Sprite&)>& build) {
    auto stage = std::make_shared<Stage>();
    stage->resize(w, h);
    auto felt = std::make_shared<Shape>();
    felt->graphics.beginFill(0x1a6030);
    felt->graphics.drawRect(0, 0, w, h);
    // This second fill covers only the lower half, y 60 to 120, and lets the green through: red
    // there is 128 * 0.6 + 26 * 0.4, about 87, against 26 above. Pictures are thus blended over
    // two different backgrounds.
    felt->graphics.beginFill(0x802030, 0.6);
    felt->graphics.drawRect(0, h / 2, w, h / 2);
    stage->addChild(felt);
    build(*stage);
    return stage;
  }
  // Adds the picture on top of what the parent already holds and returns it, so that a case can go
  // on to set its alpha, scale or rotation before the scene is drawn.
  static std::shared_ptr<Bitmap> picture(Sprite& parent, const std::string& art, double x, double y, double pw,
                                         double ph) {
    auto b = std::make_shared<Bitmap>();
    b->art = art;
    b->x = x;
    b->y = y;
    b->art_width = pw;
    b->art_height = ph;
    parent.addChild(b);
    return b;
  }
  // Each call makes its own renderer, so nothing that a renderer keeps between frames can pass
  // from one drawing to the next. Subtree caching is off unless asked for, which leaves the direct
  // flag as the only difference between the two drawings of a case.
  static std::vector<uint32_t> draw(Stage& stage, bool direct, bool caching = false) {
    OffscreenRenderer r(w, h);
    EXPECT_TRUE(r.ok());
    r.set_direct_blending(direct);
    r.set_subtree_caching(caching);
    r.draw(stage);
    return r.pixels();
  }
  // The largest channel difference, and how many pixels differ at all.
  static std::pair<int, int> compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0, changed = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      int d = 0;
      // Red, green and blue sit at bits 24, 16 and 8. The alpha byte at bit 0 is left out, so two
      // frames that differ only in alpha count as equal.
      for (int s : {24, 16, 8}) d = std::max(d, std::abs(channel(a[i], s) - channel(b[i], s)));
      worst = std::max(worst, d);
      changed += d > 0;
    }
    return {worst, changed};
  }
  // Being static constants, these can be used in the static helpers and in the capture-less
  // lambdas of the cases.
  static constexpr int w = 200, h = 120;
  fs::path dir_;
};

TEST_F(DirectBlendTest, DrawsThePixelsOfTheRenderersOwnCopies) {
  struct Case {
    const char* what;
    std::function<void(Sprite&)> build;
  };
  const Case cases[] = {
      {"plain", [](Sprite& s) { picture(s, "spark.svg", 20, 20, 32, 32); }},
      {"faded",
       [](Sprite& s) {
         picture(s, "spark.svg", 20, 40, 32, 32)->alpha = 0.55;
         picture(s, "sheet.svg", 60, 20, 120, 80)->alpha = 0.6;
       }},
      {"tinted",
       [](Sprite& s) {
         auto b = picture(s, "spark.svg", 30, 30, 32, 32);
         b->colorTransform.redMultiplier = 0.4;
         b->colorTransform.blueMultiplier = 0.2;
         // On the spark's white core this asks for green 255 + 60, more than a byte holds, while
         // red falls to 102 and blue to 51, so both ways of drawing must limit the sum alike.
         b->colorTransform.greenOffset = 60;
         b->alpha = 0.8;
       }},
      {"resized",
       [](Sprite& s) {
         // A fractional position and size: 32 * 1.7 = 54.4 by 32 * 1.3 = 41.6, so the edges fall
         // between pixels. The small one shrinks to 14.4 a side.
         auto big = picture(s, "spark.svg", 10.4, 12.7, 32, 32);
         big->scaleX = 1.7;
         big->scaleY = 1.3;
         auto small = picture(s, "spark.svg", 120, 60, 32, 32);
         small->scaleX = small->scaleY = 0.45;
         small->alpha = 0.7;
       }},
      {"turned",
       [](Sprite& s) {
         auto b = picture(s, "spark.svg", 80, 50, 32, 32);
         b->rotation = 30;
         b->alpha = 0.9;
       }},
      {"partly off the stage",
       [](Sprite& s) {
         // Here 18 columns and 23 rows remain on the stage. The next picture keeps 20 by 12 at the
         // opposite corner, and the sheet loses 30 rows at the top and 70 columns at the right.
         picture(s, "spark.svg", -14, -9, 32, 32);
         picture(s, "spark.svg", w - 20, h - 12, 32, 32)->alpha = 0.5;
         picture(s, "sheet.svg", 150, -30, 120, 80);
       }},
      {"clipped",
       [](Sprite& s) {
         auto box = std::make_shared<Sprite>();
         // The mask spans x 40..90 and y 30..70, while the sheet spans 20..140 and 10..90, so it
         // is cut on all four sides.
         box->maskRect = Rect{40, 30, 50, 40};
         s.addChild(box);
         picture(*box, "sheet.svg", 20, 10, 120, 80)->alpha = 0.75;
       }},
      {"text",
       [](Sprite& s) {
         auto t = std::make_shared<TextField>();
         t->x = 10;
         t->y = 70;
         t->fieldWidth = 180;
         t->fieldHeight = 40;
         t->format.size = 22;
         t->format.color = 0xF0C040;
         t->text("1,250 WIN");
         t->alpha = 0.85;
         s.addChild(t);
       }},
  };
  for (const Case& c : cases) {
    auto stage = scene(c.build);
    std::vector<uint32_t> general = draw(*stage, false), direct = draw(*stage, true);
    // Up to 2 steps of 255 per channel are allowed, which leaves room for rounding but not for a
    // picture that is misplaced or wrongly tinted.
    EXPECT_LE(compare(general, direct).first, 2) << c.what;
    // The picture was drawn at all: the frame is not the bare felt.
    auto bare = scene([](Sprite&) {});
    EXPECT_GT(compare(draw(*bare, true), direct).second, 20) << c.what;
  }
}

TEST(BlendOnto, MatchesSdlsBlitOnEveryRowLengthAlphaAndClip) {
  // Random pixels (some clear, some solid) blended by SDL and by blend_onto: row lengths
  // around the vector widths, full and partial alpha, opaque copies, a clip and a corner off
  // the target, onto a frame with alpha and onto a window's (its fourth byte unused).
  uint32_t seed = 12345;
  // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same pixels on every run,
  // so a failure can be repeated.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    const uint32_t used = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 37, 9, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, format);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, format);
    ASSERT_TRUE(source && ours && sdls);
    ASSERT_TRUE(can_blend_onto(ours));
    for (bool solid : {false, true})
      for (int width : {1, 3, 4, 7, 8, 9, 16, 37})
        for (int alpha : {255, 200, 1}) {
          auto* px = static_cast<uint32_t*>(source->pixels);
          for (int i = 0; i < source->w * source->h; ++i) {
            uint32_t v = next();
            if (solid || v % 5 == 0) v |= 0xFF000000u;
            // Only the alpha is cleared and the colour bits stay, so a blend that ignored a zero
            // alpha would show up in the target.
            if (!solid && v % 7 == 0) v &= 0x00FFFFFFu;
            px[i] = v;
          }
          // Both targets start from the same random pixels, so a later difference can only come
          // from the blending. 32-bit rows need no padding, which is why the surface can be filled
          // as one run of w * h pixels.
          for (int i = 0; i < ours->w * ours->h; ++i)
            static_cast<uint32_t*>(ours->pixels)[i] = static_cast<uint32_t*>(sdls->pixels)[i] = next();
          // The second place starts left of the target and runs past its bottom: the clip drops
          // its first three columns and keeps rows 10 to 14. Widths 1 and 3 then have nothing left
          // to draw. Rows 10 and 11 can land on what the first place has just drawn.
          for (SDL_Rect at : {SDL_Rect{5, 3, width, 9}, SDL_Rect{-2, 10, width, 9}}) {
            SDL_Rect clip{1, 1, 40, 14}, part{0, 0, width, 9};
            SDL_SetClipRect(sdls, &clip);
            // Opaque pixels can be plainly copied only at full alpha; with 200 or 1 even a solid
            // source has to be mixed with the target.
            SDL_SetSurfaceBlendMode(source, solid && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(source, static_cast<uint8_t>(alpha));
            // SDL writes the clipped rectangle back into its destination argument, so it gets a
            // copy and blend_onto still sees the original position.
            SDL_Rect to = at;
            SDL_BlitSurface(source, &part, sdls, &to);
            blend_onto(ours, clip, source, part, at.x, at.y, static_cast<uint8_t>(alpha), solid);
          }
          int wrong = 0;
          // The match must be exact in every used bit, with no tolerance. The whole target is
          // compared, so a pixel written outside the clip is found too.
          for (int i = 0; i < ours->w * ours->h; ++i)
            wrong += ((static_cast<uint32_t*>(ours->pixels)[i] ^ static_cast<uint32_t*>(sdls->pixels)[i]) & used) != 0;
          EXPECT_EQ(wrong, 0) << "width " << width << " alpha " << alpha << (solid ? " solid" : "") << " format "
                              << SDL_GetPixelFormatName(format);
        }
    SDL_FreeSurface(source);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
}

TEST_F(DirectBlendTest, FrameInMemoryAndSubtreeTexturesAgree) {
  // The first frame is blended into memory, the third is copied from a subtree texture that
  // SDL drew: the two look the same.
  auto stage = scene([](Sprite& s) {
    auto group = std::make_shared<Sprite>();
    s.addChild(group);
    picture(*group, "sheet.svg", 20, 10, 120, 80)->alpha = 0.6;
    picture(*group, "spark.svg", 100, 40, 32, 32);
  });
  // One renderer draws all three frames, since the subtree texture has to survive from one frame
  // to the next.
  OffscreenRenderer r(w, h);
  r.draw(*stage);
  std::vector<uint32_t> first = r.pixels();
  r.draw(*stage);
  r.draw(*stage);
  // Without a cache hit the comparison below would say nothing about the subtree texture.
  EXPECT_GE(r.stats().cache_hits, 1u);
  EXPECT_LE(compare(first, r.pixels()).first, 2);
}

TEST_F(DirectBlendTest, StillSceneKeptUnderAMovingPictureLooksTheSame) {
  // The unchanged lower children are kept as one copy of the frame; a spark moves over them.
  std::shared_ptr<Bitmap> spark;
  auto stage = scene([&](Sprite& s) {
    picture(s, "sheet.svg", 20, 10, 120, 80)->alpha = 0.6;
    picture(s, "spark.svg", 150, 70, 32, 32);
    // Added last, the spark lies above the other children, so moving it leaves everything below it
    // unchanged. scene() runs this lambda before it returns, so the pointer is set when the loop
    // starts.
    spark = picture(s, "spark.svg", 0, 40, 32, 32);
  });
  OffscreenRenderer direct(w, h), general(w, h);
  general.set_direct_blending(false);
  for (int frame = 0; frame < 6; ++frame) {
    // The spark moves from x 0 to 85 at y 40, over the faded sheet that starts at x 20, so a stale
    // copy of the lower children would leave traces of its earlier places.
    spark->x = frame * 17;
    direct.draw(*stage);
    general.draw(*stage);
    EXPECT_LE(compare(direct.pixels(), general.pixels()).first, 2) << frame;
  }
  EXPECT_GE(direct.stats().cache_hits, 2u);
}

}  // namespace
