// The desktop window without a window: the presentation of the stage in windows of other
// sizes (taps, margins), subtree caching (changes show, unchanged frames copy), and the
// window's place kept across starts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../support/game_fixture.h"
#include "../support/scene.h"
#include "platform/sdl/art.h"
#include "platform/sdl/presentation.h"
#include "platform/sdl/render.h"
#include "platform/sdl/window_place.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// Pixels are packed 0xRRGGBBAA, so a shift of 24 gives red, 16 green, 8 blue and 0 alpha:
// channel(0x3060C0FF, 16) is 0x60, or 96.
int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
// Largest channel difference between two 0xRRGGBBAA pixels.
int difference(uint32_t a, uint32_t b) {
  // Alpha is left out: two pixels that differ in their lowest byte alone count as equal. A test
  // that cares about alpha has to compare shift 0 itself, as the band test does in its block
  // averages.
  int d = 0;
  for (int s : {24, 16, 8}) d = std::max(d, std::abs(channel(a, s) - channel(b, s)));
  return d;
}

// ---- presentation over the real lobby ----

class PresentationTest : public GameFixture {
protected:
  PresentationTest() : GameFixture({.folder = "vp_window"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    install_desktop_font_metrics();
  }
};

// The stage keeps its 1136 x 640 units while the window changes, so what varies here is the
// mapping between the two. Each size gets its own install, resize and boot, in that order, because
// the layout is made at boot for the stage size found then.
TEST_F(PresentationTest, TapsReachButtonsAndTheStageStaysInsideTheWindow) {
  const char* buttons[] = {"popup_gameplay_selector/BTN_Settings", "popup_gameplay_selector/BTN_gift_coin",
                           "popup_gameplay_selector/BTN_COLLECTION", "popup_gameplay_selector/BTN_piggy_bank"};
  struct Window {
    int w, h;
  };
  for (Window win : {Window{800, 600}, Window{1920, 1080}, Window{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    install();
    services().stage->resize(1136, 640);
    boot_normal();
    Presentation p = fit_stage(1136, 640, win.w, win.h);
    // The whole stage is in view, as large as the window allows, centred.
    Rect r = p.stage_rect();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    // The slack of 1e-9 absorbs floating-point error in the scaled size. The check after these
    // wants one dimension filled to within a pixel; the other may leave margins.
    EXPECT_LE(r.right(), win.w + 1e-9);
    EXPECT_LE(r.bottom(), win.h + 1e-9);
    EXPECT_TRUE(std::fabs(r.width - win.w) < 1 || std::fabs(r.height - win.h) < 1);
    // The offset is rounded down to a whole pixel, so the two side margins may differ by one. At
    // 2400 x 1080 the scale is 1.6875 and the stage 1917 wide, which leaves 241 on the left and
    // 242 on the right.
    EXPECT_LE(std::fabs(r.x - (win.w - r.right())), 1);
    for (const char* path : buttons) {
      DisplayObject* button = at(path);
      ASSERT_NE(button, nullptr) << path;
      // A button must exist in every window, but one that is not on show cannot be tapped and is
      // passed over.
      if (!shown(path)) continue;
      // Where the player sees the button's centre, mapped back as the window does.
      Point seen = p.to_window(centre(button));
      EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.x < win.w && seen.y < win.h) << path;
      // Rounding down to a whole window pixel loses up to 1136 / 800 = 1.42 stage units in the
      // 800-wide window. The hit test below must still find the button after that loss.
      Point back = p.to_stage({std::floor(seen.x), std::floor(seen.y)});
      auto* sprite = dynamic_cast<Sprite*>(button);
      DisplayObject* under = services().stage->object_under(back.x, back.y);
      // The topmost object at the point may be a piece inside the button rather than the button
      // itself, so a descendant counts as a hit. The cast gives null for a button that is no
      // Sprite, and then an exact match is required.
      EXPECT_TRUE(under == button || (sprite && sprite->contains(under))) << path;
    }
    // And a real tap there opens what the button opens.
    DisplayObject* settings = at(buttons[0]);
    int taps = 0;
    settings->addEventListener(EventType::Tap, [&](PointerEvent&) { ++taps; });
    // tap_at takes stage coordinates, so the centre goes out to the window and back first. An
    // error in either direction of the mapping that the other does not undo would move the tap.
    tap_at(p.to_stage(p.to_window(centre(settings))));
    EXPECT_EQ(taps, 1);
  }
}

// At 20:9 and at 4:3 the menu's bottom band and the table's bar run past both sides of the
// stage (stretched to its exact width, their pictures left a soft column at the edges).
TEST_F(PresentationTest, BottomBandsReachTheSidesAtTwentyNinthsAndFourThirds) {
  // 1422 / 640 is about 2.222, the 20:9 end of the layout range, and 1136 / 852 is 1.333, the 4:3
  // end. Here the stage itself takes these sizes, with no presentation in between.
  for (auto [w, h] : {std::pair{1422, 640}, std::pair{1136, 852}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    install();
    services().stage->resize(w, h);
    boot_normal();
    for (const char* band : {"popup_gameplay_selector/Bottom_band", "bottom_HUD_Actionphase/bg_band"}) {
      // The table's band is reached by tapping a game button in the menu and letting the game run
      // on. The menu's own band therefore comes first in the list, while the menu is still up.
      if (std::string(band).rfind("bottom_HUD", 0) == 0) {
        tap_at(centre(at("popup_gameplay_selector/UI_box/btn_jack_or_better")));
        advance(1500);
      }
      ASSERT_NE(at(band), nullptr) << band;
      Rect r = at(band)->bounds_in(services().stage.get());
      // Both sides are strict: a band that ends exactly at 0 or at w fails, since its edge would
      // then lie on the stage's edge. The bottom may fall short by one unit.
      EXPECT_LT(r.x, 0) << band;
      EXPECT_GT(r.right(), w) << band;
      EXPECT_GE(r.bottom(), h - 1) << band;
    }
  }
}

// The stage stays at 1136 x 640 in all three windows, none of which has that shape, so margins
// must exist: above and below at 800 x 600 and 1440 x 1080, at the sides at 2400 x 1080.
TEST_F(PresentationTest, MarginsShowTheBackgroundNeverBlack) {
  services().stage->resize(1136, 640);
  boot_normal();
  for (auto [w, h] : {std::pair{800, 600}, std::pair{2400, 1080}, std::pair{1440, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Presentation p = fit_stage(1136, 640, w, h);
    OffscreenRenderer shown_window(w, h);
    ASSERT_TRUE(shown_window.ok());
    // The clear colour is black on purpose: a margin the renderer failed to paint would stay at
    // zero and fail the brightness check below.
    shown_window.draw(*services().stage, 0x000000, p);
    std::vector<uint32_t> px = shown_window.pixels();
    ASSERT_EQ(px.size(), static_cast<size_t>(w) * h);
    std::vector<Rect> margins = p.margins();
    ASSERT_FALSE(margins.empty());
    for (const Rect& m : margins) {
      // A few points across each margin: lit by the lobby's red felt, not the black clear.
      for (double fx : {0.1, 0.5, 0.9})
        for (double fy : {0.1, 0.5, 0.9}) {
          // The fractions keep the samples away from the margin's own edges. In a margin 74 rows
          // high starting at row 0 they land on rows 7, 37 and 66.
          int x = static_cast<int>(m.x + m.width * fx), y = static_cast<int>(m.y + m.height * fy);
          uint32_t c = px[static_cast<size_t>(y) * w + x];
          EXPECT_GT(channel(c, 24) + channel(c, 16) + channel(c, 8), 12) << x << "," << y;
          EXPECT_GT(channel(c, 24), channel(c, 16)) << x << "," << y;  // red felt
        }
    }
  }
}

TEST(PresentationFit, ScalesUniformlyAndMapsBothWays) {
  struct Case {
    int sw, sh, ww, wh;
    double scale, x, y;
  };
  // At 800 x 600 the width decides: the scale is 800 / 1136, the stage is 450.7 high, and half of
  // the remaining 149.3 rounds down to 74. An empty window gives scale 1 and no offset, so the
  // mapping back never divides by zero.
  for (Case c : {Case{1136, 640, 1136, 640, 1, 0, 0}, Case{1136, 640, 800, 600, 800.0 / 1136, 0, 74},
                 Case{1136, 640, 2400, 1080, 1080.0 / 640, 241, 0}, Case{1136, 640, 0, 0, 1, 0, 0}}) {
    Presentation p = fit_stage(c.sw, c.sh, c.ww, c.wh);
    EXPECT_DOUBLE_EQ(p.scale, c.scale);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
    Point back = p.to_stage(p.to_window({1000, 20}));
    EXPECT_NEAR(back.x, 1000, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
  }
  // An exact fit leaves no margins at all, not empty rectangles; a letterboxed stage has two, one
  // above and one below.
  EXPECT_TRUE(fit_stage(1136, 640, 1136, 640).margins().empty());
  EXPECT_EQ(fit_stage(1136, 640, 800, 600).margins().size(), 2u);
}

TEST(PresentationLayout, LandscapeBetweenFourThirdsAndTwentyNinthsWhateverTheWindow) {
  struct Case {
    int ww, wh, sw, sh;
  };
  // Too tall a window is cut in height: 900 wide gives 900 * 3 / 4 = 675. Too wide a one is cut in
  // width: 1000 high gives 1000 * 20 / 9 = 2222, rounded down. A window 1 wide still gets a height
  // of 1, while an empty window gives an empty stage.
  for (Case c : {Case{1136, 640, 1136, 640}, Case{1024, 768, 1024, 768}, Case{2400, 1080, 2400, 1080},
                 Case{900, 1200, 900, 675}, Case{800, 800, 800, 600}, Case{640, 1136, 640, 480},
                 Case{3000, 1000, 2222, 1000}, Case{1, 5000, 1, 1}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh));
    StageSize s = layout_size(c.ww, c.wh);
    EXPECT_EQ(s.width, c.sw);
    EXPECT_EQ(s.height, c.sh);
    // The empty window has no ratio to check: its height of 0 would be the divisor.
    if (c.ww <= 0) continue;
    // Landscape within the range, and inside the window.
    EXPECT_LE(s.width, c.ww);
    EXPECT_LE(s.height, c.wh);
    // On a tiny stage rounding to whole units swamps the ratio: 1 x 1 has ratio 1, below 4:3, and
    // is still the right answer. The 0.01 of slack below covers the same rounding at ordinary
    // sizes.
    if (s.width > 10) {
      EXPECT_GE(static_cast<double>(s.width) / s.height, 4.0 / 3 - 0.01);
      EXPECT_LE(static_cast<double>(s.width) / s.height, 20.0 / 9 + 0.01);
    }
  }
}

TEST_F(PresentationTest, AWindowClosedTallStartsALandscapeGame) {
  // The saved window was 900 x 1200: the game lays out for 900 x 675, shown letterboxed.
  StageSize size = layout_size(900, 1200);
  // The size has to be set before the boot, which derives the ratios checked below from it.
  services().stage->resize(size.width, size.height);
  boot_normal();
  // 0.75 is the height over the width of the laid-out stage, 675 / 900. The window's own shape
  // would give 1200 / 900 = 1.33. The device ratio below comes to 506.25 / 640, about 0.79.
  EXPECT_LE(root->NATIVE_RATIO, 0.75 + 1e-9);
  EXPECT_NEAR(root->DEVICE_RATIO, 900 * (1080.0 / 1920) / 640, 1e-9);
  Presentation p = fit_stage(size.width, size.height, 900, 1200);
  // The stage is already as wide as the window, so nothing is scaled. The spare 525 rows are
  // halved to 262.5 and rounded down to 262.
  EXPECT_DOUBLE_EQ(p.scale, 1);
  EXPECT_DOUBLE_EQ(p.y, std::floor((1200 - 675) / 2.0));
  // The main menu spans the stage's width, not a portrait half of it.
  DisplayObject* menu = at("popup_gameplay_selector/UI_box");
  ASSERT_NE(menu, nullptr);
  Rect box = menu->bounds_in(services().stage.get());
  EXPECT_GT(box.width, 0.6 * size.width);
  EXPECT_LE(box.bottom(), size.height + 1);
}

// ---- subtree caching ----

class SubtreeCacheTest : public ::testing::Test {
protected:
  // Builds the whole scene from nothing and replaces every member, so a test may call it again,
  // after TearDown, to get a scene without earlier changes. The process id in the folder name
  // keeps test processes that run side by side apart.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp_cache_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "art");
    install_headless_services((dir_ / "data").string(), 1.7e12);
    std::ofstream(dir_ / "art" / "tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" rx="6" fill="#2a8040"/>)"
           R"(<circle cx="20" cy="20" r="12" fill="#f0d060" fill-opacity="0.7"/></svg>)";
    set_art_folder((dir_ / "art").string());
    install_desktop_font_metrics();
    stage_ = std::make_shared<Stage>();
    stage_->resize(320, 200);
    // A panel (sheet, tiles, a text deep inside) and a second panel beside it.
    panel_ = add<Sprite>(*stage_, 10, 10);
    panel_->graphics().beginFill(0x203040, 0.8);
    panel_->graphics().drawRoundRect(0, 0, 180, 160, 16);
    // The order of adding matters to the table of changes below, which picks children by index:
    // the tiles are children 0 to 2 of the panel, inner_ is 3 and clip_ is 4.
    for (int i = 0; i < 3; ++i) {
      auto tile = add<Bitmap>(*panel_, 10 + i * 50, 10);
      tile->art = "tile.svg";
      tile->art_width = tile->art_height = 40;
    }
    inner_ = add<Sprite>(*panel_, 10, 70);
    text_ = add<TextField>(*inner_, 0, 0);
    text_->fieldWidth = 160;
    text_->fieldHeight = 40;
    text_->format.size = 24;
    text_->text("1,250");
    clip_ = std::make_shared<MovieClip>();
    auto red = std::make_shared<Shape>(), blue = std::make_shared<Shape>();
    red->graphics.beginFill(0xE02020);
    red->graphics.drawRect(0, 0, 30, 30);
    blue->graphics.beginFill(0x2040E0);
    blue->graphics.drawRect(0, 0, 30, 30);
    // The two frames differ in colour but not in size, so a change of frame alters pixels without
    // altering any bounds.
    clip_->set_frames({red, blue});
    clip_->x = 120;
    clip_->y = 120;
    panel_->addChild(clip_);
    // The panel ends at x 190 and this one starts at 200. With no overlap, a change inside the
    // first leaves the second's pixels alone, and its cached texture can still be used.
    other_ = add<Sprite>(*stage_, 200, 20);
    other_->graphics().beginFill(0x804020);
    other_->graphics().drawRect(0, 0, 100, 100);
    auto tile = add<Bitmap>(*other_, 30, 30);
    tile->art = "tile.svg";
    tile->art_width = tile->art_height = 40;
  }
  void TearDown() override {
    // This drops the stage pointer only; panel_, text_ and the others hold their objects until the
    // next SetUp assigns new ones.
    stage_.reset();
    set_art_folder("");
    reset_services();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  template <class T>
  std::shared_ptr<T> add(Sprite& parent, double x, double y) {
    return add_at<T>(parent, x, y);
  }
  // The same stage drawn by a renderer that never caches.
  std::vector<uint32_t> fresh() {
    // A new renderer for each call, so no state from earlier frames can reach the reference
    // picture.
    OffscreenRenderer r(320, 200);
    r.set_subtree_caching(false);
    r.draw(*stage_);
    return r.pixels();
  }
  // The row length of 320 is fixed and the box is not clipped, so both pictures must be 320 x 200
  // and the box must lie inside them. Fractional edges widen the box: from 80.5 to 120.5 it covers
  // rows 80 to 120.
  static int worst(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Rect box = {0, 0, 320, 200}) {
    int d = 0;
    for (int y = static_cast<int>(box.y); y < box.bottom(); ++y)
      for (int x = static_cast<int>(box.x); x < box.right(); ++x)
        d = std::max(d, difference(a[static_cast<size_t>(y) * 320 + x], b[static_cast<size_t>(y) * 320 + x]));
    return d;
  }

  fs::path dir_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> panel_, inner_, other_;
  std::shared_ptr<TextField> text_;
  std::shared_ptr<MovieClip> clip_;
};

TEST_F(SubtreeCacheTest, UnchangedFramesCopyFromTheCacheAndLookTheSame) {
  OffscreenRenderer r(320, 200);
  r.draw(*stage_);
  std::vector<uint32_t> first = r.pixels();
  r.draw(*stage_);  // unchanged twice: the stage goes into a texture
  EXPECT_GE(r.stats().cache_builds, 1u);
  // The counters add up over the renderer's life, so the cost of the third frame is the difference
  // between the readings on either side of it. Hits must rise while leaf draws and builds stand
  // still.
  RenderStats before = r.stats();
  r.draw(*stage_);
  RenderStats after = r.stats();
  EXPECT_GT(after.cache_hits, before.cache_hits);
  EXPECT_EQ(after.leaf_draws, before.leaf_draws) << "an unchanged frame drew pieces one by one";
  EXPECT_EQ(after.cache_builds, before.cache_builds);
  std::vector<uint32_t> last = r.pixels();
  EXPECT_LE(worst(last, first), 2);
}

TEST_F(SubtreeCacheTest, ChangeDeepInsideShowsInTheNextFrame) {
  OffscreenRenderer r(320, 200);
  // Three equal frames bring the renderer to the state where it copies from its cache. The change
  // then has to get past a texture already in use.
  for (int i = 0; i < 3; ++i) r.draw(*stage_);
  std::vector<uint32_t> before = r.pixels();
  text_->text("9,999,999");
  r.draw(*stage_);
  Rect box = text_->bounds_in(stage_.get());
  std::vector<uint32_t> now = r.pixels(), expected = fresh();
  // The first check proves that the change is visible at all. Without it, a text that failed to
  // update in both renderers would pass the comparison with the uncached picture.
  EXPECT_GT(worst(now, before, box), 64) << "the new text did not show";
  EXPECT_LE(worst(now, expected, box), 2);
}

TEST_F(SubtreeCacheTest, EveryKindOfChangeInvalidatesWhatItTouches) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The lambdas look the members up when they run, not when the table is built. Each one therefore
  // acts on the scene that the latest SetUp made.
  std::vector<Change> changes = {
      {"text", [&] { text_->text("42"); }},
      {"text format", [&] { text_->format.color = 0xFF2020; }},
      {"position deep inside", [&] { inner_->x += 7; }},
      {"scale", [&] { inner_->scaleX = 1.4; }},
      {"rotation", [&] { inner_->rotation = 12; }},
      {"alpha", [&] { inner_->alpha = 0.3; }},
      {"colour transform", [&] { panel_->getChildAt(1)->colorTransform = ColorTransform::tint(0x000000, 0.7); }},
      {"visibility", [&] { panel_->getChildAt(2)->visible = false; }},
      {"mask",
       [&] {
         // The field inside is 160 x 40, so this mask cuts through the text and changes pixels
         // without touching the text itself.
         inner_->maskRect = Rect{0, 0, 40, 20};
       }},
      {"filter",
       [&] {
         text_->filters.push_back(Filter{Filter::Kind::Outline, 0xFF0000, 1, 2, 3, 0});
       }},
      {"drawing",
       [&] {
         panel_->graphics().beginFill(0xFFFFFF);
         panel_->graphics().drawCircle(150, 130, 12);
       }},
      {"frame", [&] { clip_->gotoAndStop(2); }},
      {"child added", [&] { add<Bitmap>(*inner_, 60, 0)->art = "tile.svg"; }},
      {"child removed", [&] { panel_->removeChildAt(1); }},
      {"child order", [&] { panel_->setChildIndex(clip_.get(), 0); }},
      {"parent moved", [&] { panel_->x = 14.5; }},
      {"parent tinted", [&] { panel_->colorTransform.redOffset = 80; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Every case starts from an unchanged scene, so a change cannot hide behind the one before it.
    // The first pass replaces the scene the framework has already set up.
    SetUp();
    OffscreenRenderer r(320, 200);
    for (int i = 0; i < 3; ++i) r.draw(*stage_);
    c.apply();
    // Only the "child added" case gives inner_ a second child. Its lambda sets the art alone, so
    // the size is filled in here, before the frame is drawn.
    if (auto* b = inner_->numChildren() > 1 ? dynamic_cast<Bitmap*>(inner_->getChildAt(1)) : nullptr)
      b->art_width = b->art_height = 40;
    RenderStats before = r.stats();
    r.draw(*stage_);
    EXPECT_LE(worst(r.pixels(), fresh()), 2);
    // The other panel was left alone: it still comes from its texture.
    if (std::string(c.what) != "parent moved" && std::string(c.what) != "parent tinted") {
      EXPECT_GT(r.stats().cache_hits, before.cache_hits);
    }
    TearDown();
  }
  // The last pass ended in TearDown, so the scene is built once more for the framework's own
  // TearDown to take down.
  SetUp();
}

TEST_F(SubtreeCacheTest, CacheMemoryStaysBounded) {
  OffscreenRenderer r(320, 200);
  // No two neighbouring frames are alike: the text is new each time and the second panel steps
  // through x 200, 201 and 202.
  for (int i = 0; i < 400; ++i) {
    text_->text(std::to_string(i));  // a counter: a new text every frame
    other_->x = 200 + (i % 3);
    r.draw(*stage_);
  }
  // The limit is 48 MiB, or 50,331,648 bytes. One texture of the full stage at four bytes a pixel
  // takes 256,000, so keeping one for each of the 400 frames would need about 102 million and
  // break it.
  EXPECT_LE(r.stats().cache_bytes, size_t{48} << 20);
  RenderStats s = r.stats();
  // Fewer builds than frames: content that differs every frame must not cost a new texture every
  // time.
  EXPECT_LT(s.cache_builds, 400u);
}

// A large panel whose counter ticks every 40 frames while something beside it moves every
// frame: kept whole, it would be drawn anew into a texture after each tick.
TEST_F(SubtreeCacheTest, LargePanelThatKeepsChangingIsNotRemadeAfterEachChange) {
  OffscreenRenderer r(320, 200);
  r.set_damage_tracking(true);
  uint64_t builds_before = 0;
  // The first 200 frames let the renderer learn how the panel behaves, and the count is taken
  // after frame 199. In the second half the text ticks five times, at 200, 240, 280, 320 and 360,
  // yet one build at most is allowed.
  for (int i = 0; i < 400; ++i) {
    if (i % 40 == 0) text_->text(std::to_string(i));
    // Alternating between 200 and 201 makes every frame differ from the last, so the stage as a
    // whole never settles.
    other_->x = 200 + (i % 2);
    r.draw(*stage_);
    if (i == 199) builds_before = r.stats().cache_builds;
  }
  EXPECT_LE(r.stats().cache_builds - builds_before, 1u);
  EXPECT_LE(worst(r.pixels(), fresh()), 2);
}

TEST_F(SubtreeCacheTest, PictureRastersStayBoundedAcrossManySizes) {
  // A window resized again and again asks for a picture at size after size.
  std::ofstream(dir_ / "art" / "big.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#3060c0"/></svg>)";
  OffscreenRenderer r(320, 200);
  auto b = add<Bitmap>(*stage_, 0, 0);
  b->art = "big.svg";
  for (int i = 0; i < 12; ++i) {
    // At full size and four bytes a pixel these twelve rasters would add up to about 441 million
    // bytes, far over the limit of 64 MiB checked below.
    b->art_width = b->art_height = 1200 + i * 300;  // 1200..4500 units: a new raster each time
    r.draw(*stage_);
  }
  EXPECT_LE(art_raster_bytes(), size_t{64} << 20);
  b->art_width = b->art_height = 40;
  r.draw(*stage_);
  // The picture was added last and sits at the stage's origin, so it lies on top and pixel (10,
  // 10) falls inside its 40 x 40 units.
  std::vector<uint32_t> px = r.pixels();
  EXPECT_LE(difference(px[10 * 320 + 10], 0x3060C0FF), 2);  // still drawn right after evictions
}

// ---- the first frame: hidden pictures wait, large pictures in bands ----

class FirstFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp_first_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "art");
    install_headless_services((dir_ / "data").string(), 1.7e12);
    write(
        "under.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#e02020"/></svg>)");
    // A background larger than the stage, opaque; and one with a see-through window in it.
    write("cover.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="260">)"
          R"(<rect width="400" height="260" fill="#1a5030"/><circle cx="200" cy="130" r="60" fill="#f0d060"/></svg>)");
    // The even-odd rule turns the inner path into a hole, x 60 to 160 and y 50 to 150 in the
    // picture. Placed at -40, -30 it opens onto stage x 20 to 120 and y 20 to 120, over part of
    // the red picture.
    write("holed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="260">)"
                       R"(<path d="M0 0H400V260H0ZM60 50V150H160V50Z" fill-rule="evenodd" fill="#1a5030"/></svg>)");
    set_art_folder((dir_ / "art").string());
    install_desktop_font_metrics();
    stage_ = std::make_shared<Stage>();
    stage_->resize(320, 200);
    under_ = picture(*stage_, "under.svg", 40, 30, 100, 100);
    // The background and the label share one parent, so the tests can fade, hide or mask the
    // screen as a whole while the picture beneath stays as it is.
    screen_ = std::make_shared<Sprite>();
    stage_->addChild(screen_);
    // From -40, -30 the picture reaches 360 x 230, past every edge of the 320 x 200 stage, so it
    // hides all that was added before it.
    cover_ = picture(*screen_, "cover.svg", -40, -30, 400, 260);
    auto label = std::make_shared<TextField>();
    label->fieldWidth = 200;
    label->fieldHeight = 40;
    label->format.size = 24;
    label->text("WELCOME");
    screen_->addChild(label);
  }
  void TearDown() override {
    stage_.reset();
    set_art_folder("");
    // The switch outlasts the fixture. Turning it on here keeps a test that stopped halfway with
    // bands off from affecting the next one.
    set_art_bands(true);
    reset_services();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "art" / name) << text; }
  static std::shared_ptr<Bitmap> picture(Sprite& parent, const std::string& art, double x, double y, double w,
                                         double h) {
    auto b = std::make_shared<Bitmap>();
    b->art = art;
    b->x = x;
    b->y = y;
    b->art_width = w;
    b->art_height = h;
    parent.addChild(b);
    return b;
  }
  // The stage drawn by a renderer that neither caches nor leaves anything out.
  std::vector<uint32_t> everything() {
    OffscreenRenderer r(320, 200);
    r.set_subtree_caching(false);
    r.set_hidden_culling(false);
    r.draw(*stage_);
    return r.pixels();
  }
  static int worst(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // The comparison stops at the end of the shorter list, so a difference in size goes unnoticed
    // here; the renderers in these tests are all 320 x 200.
    int d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, difference(a[i], b[i]));
    return d;
  }

  fs::path dir_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> screen_;
  std::shared_ptr<Bitmap> under_, cover_;
};

TEST_F(FirstFrameTest, PictureUnderAnOpaqueBackgroundWaitsUntilItShows) {
  OffscreenRenderer r(320, 200);
  uint64_t before = art_rasterise_count();
  r.draw(*stage_);
  // Exactly one raster, the background's. The count must be read before everything() is called,
  // since that draws the hidden picture too and would raise it.
  EXPECT_EQ(art_rasterise_count() - before, 1u) << "the hidden picture was rasterised";
  EXPECT_LE(worst(r.pixels(), everything()), 2);

  struct Reveal {
    const char* what;
    std::function<void()> apply;
  };
  std::vector<Reveal> reveals = {
      {"background fading", [&] { screen_->alpha = 0.5; }},
      {"background tinted see-through", [&] { cover_->colorTransform.alphaMultiplier = 0.9; }},
      {"background moved off an edge", [&] { cover_->x = 10; }},
      {"background turned", [&] { cover_->rotation = 3; }},
      {"background with a hole", [&] { cover_->art = "holed.svg"; }},
      {"screen hidden", [&] { screen_->visible = false; }},
      {"screen masked",
       [&] {
         // The mask is as large as the stage and cuts nothing off, so the picture must come out
         // the same as without it.
         screen_->maskRect = Rect{0, 0, 320, 200};
       }},
  };
  for (const Reveal& c : reveals) {
    SCOPED_TRACE(c.what);
    SetUp();
    OffscreenRenderer shown(320, 200);
    // Several frames with the background whole come first, so the change meets a renderer that has
    // already settled on leaving the picture out.
    for (int i = 0; i < 3; ++i) shown.draw(*stage_);
    c.apply();
    shown.draw(*stage_);
    std::vector<uint32_t> expected = everything();
    EXPECT_LE(worst(shown.pixels(), expected), 2);
    TearDown();
  }
  SetUp();
  // Where the background lets it through, the picture beneath is there (red in the hole).
  cover_->art = "holed.svg";
  OffscreenRenderer holed(320, 200);
  holed.draw(*stage_);
  // Stage pixel (70, 80) is (110, 110) in the background, inside its hole, and also lies within
  // the red picture. Red #e02020 gives 224 and 32 for the two channels checked; the green sheet
  // would give 26 for red.
  uint32_t p = holed.pixels()[80 * 320 + 70];
  EXPECT_GT(channel(p, 24), 200);
  EXPECT_LT(channel(p, 8), 60);
}

TEST_F(FirstFrameTest, LargePicturesRasterisedInBandsEqualOnePiece) {
  // The real backgrounds, and a document with a scaled view and shapes across band edges.
  for (const char* name : {"bg_style_mmenu.svg", "bg_style_1.svg"})
    fs::copy_file(fs::path(VP_ASSET_DIR) / "art" / name, dir_ / "art" / name);
  // The raw strings need their own delimiter because the text contains a bracket followed by a
  // quote, after url(#g), which would end a plain one. The view box of 300 x 200 is scaled by 3 at
  // 900 x 600, so the circle runs from row 90 to row 510.
  write(
      "scaled.svg",
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="600" viewBox="-50 -20 300 200">)svg"
      R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#102030"/>)svg"
      R"svg(<stop offset="1" stop-color="#d0e0f0" stop-opacity="0.4"/></linearGradient></defs>)svg"
      R"svg(<rect x="-50" y="-20" width="300" height="200" fill="url(#g)"/>)svg"
      R"svg(<rect x="-20" y="37.3" width="80" height="51.1" rx="9" fill="#ffcc00"/>)svg"
      R"svg(<circle cx="100" cy="80" r="70" fill="#aa2244" fill-opacity="0.6"/></svg>)svg");
  struct Case {
    const char* file;
    double width, height;
  };
  for (Case c : {Case{"bg_style_mmenu.svg", 1424, 856}, Case{"bg_style_1.svg", 2136, 1284},
                 Case{"scaled.svg", 900, 600}, Case{"scaled.svg", 1333, 889}}) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(static_cast<int>(c.width)));
    // A picture already rasterised at a size is kept and reused, so the folder is set again after
    // each turn of the switch, before the same file and size are asked for a second time.
    set_art_bands(false);
    set_art_folder((dir_ / "art").string());
    ImagePtr whole = art_image(c.file, c.width, c.height);
    set_art_bands(true);
    set_art_folder((dir_ / "art").string());
    ImagePtr banded = art_image(c.file, c.width, c.height);
    ASSERT_TRUE(whole && banded);
    ASSERT_EQ(banded->w(), whole->w());
    ASSERT_EQ(banded->h(), whole->h());
    // Each band follows its edges from its own first row, so an edge may sit a fraction of a
    // pixel away from where the one-piece raster has it (whose error grows down a long edge):
    // the first band is the same (gradients within a few levels), and blocks of 8 x 8 pixels
    // agree on average.
    auto pixel = [](const ImagePtr& im, int x, int y) {
      // Rows are stepped in bytes by the surface's pitch, which may be more than four times the
      // width when rows are padded.
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(im->surface->pixels) +
                                               static_cast<size_t>(y) * im->surface->pitch)[x];
    };
    // The top eighth of the rows, 107 of 856, stands for the first band and is compared pixel by
    // pixel. Blocks are compared everywhere else too, but only whole ones: at 1333 wide the last 5
    // columns are left out.
    int first_band = 0, blocks = 0;
    for (int y = 0; y < whole->h() / 8; ++y)
      for (int x = 0; x < whole->w(); ++x)
        first_band = std::max(first_band, difference(pixel(whole, x, y), pixel(banded, x, y)));
    for (int by = 0; by + 8 <= whole->h(); by += 8)
      for (int bx = 0; bx + 8 <= whole->w(); bx += 8)
        for (int shift : {24, 16, 8, 0}) {
          int a = 0, b = 0;
          for (int y = by; y < by + 8; ++y)
            for (int x = bx; x < bx + 8; ++x) {
              a += channel(pixel(whole, x, y), shift);
              b += channel(pixel(banded, x, y), shift);
            }
          // The sums cover 64 pixels and the division drops the remainder, so the limit of 2 lets
          // a summed difference of up to 191 pass, an average just under 3 levels.
          blocks = std::max(blocks, std::abs(a - b) / 64);
        }
    EXPECT_LE(first_band, 3);
    EXPECT_LE(blocks, 2);
    EXPECT_EQ(banded->opaque, whole->opaque);
  }
}

// ---- the window's place ----

class WindowPlaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp_place_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(WindowPlaceTest, KeptAcrossARestart) {
  WindowPlace place{120, 80, 1400, 788, true};
  ASSERT_TRUE(save_window_place(dir_.string(), place));
  auto back = load_window_place(dir_.string());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->x, 120);
  EXPECT_EQ(back->y, 80);
  EXPECT_EQ(back->width, 1400);
  EXPECT_EQ(back->height, 788);
  EXPECT_TRUE(back->has_position);
}

TEST_F(WindowPlaceTest, DamagedOrAbsentFileOpensTheDefaultSize) {
  EXPECT_FALSE(load_window_place(dir_.string()).has_value());
  // Each text must be refused as a whole: broken JSON, JSON that is no object, a size of the wrong
  // type, a missing height, and sizes too small, negative or beyond any integer.
  for (const char* text :
       {"", "{", "[]", "null", R"({"width":"wide","height":640})", R"({"width":1136})", R"({"width":10,"height":10})",
        R"({"width":1e300,"height":640})", R"({"width":-800,"height":600})", "\x01\x02garbage"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is read back.
    std::ofstream(window_place_path(dir_.string()), std::ios::trunc) << text;
    EXPECT_FALSE(load_window_place(dir_.string()).has_value()) << text;
  }
  // Size without a position: opened centred.
  std::ofstream(window_place_path(dir_.string()), std::ios::trunc) << R"({"width":900,"height":500})";
  auto p = load_window_place(dir_.string());
  ASSERT_TRUE(p.has_value());
  EXPECT_FALSE(p->has_position);
  WindowPlace fitted = fit_to_displays(*p, {{0, 0, 1920, 1080}});
  EXPECT_EQ(fitted.x, (1920 - 900) / 2);
  EXPECT_EQ(fitted.y, (1080 - 500) / 2);
}

// A window manager as X11 ones behave: a new window's frame goes where the window asks, and
// the client area, which is what the window reads back, lies inside the frame's borders.
TEST_F(WindowPlaceTest, PositionHoldsOverRestartsUnderAWindowManager) {
  struct Frame {
    int left, top;
  };
  for (Frame frame : {Frame{0, 0}, Frame{1, 20}, Frame{4, 28}}) {
    SCOPED_TRACE(std::to_string(frame.left) + "," + std::to_string(frame.top));
    ASSERT_TRUE(save_window_place(dir_.string(), {300, 200, 1000, 600, true}));
    // With borders 4 and 28 the first start asks for 300, 200 and lands at 304, 228, which is
    // saved with the borders. Later starts must take the borders off again and ask for 300, 200;
    // otherwise the window would creep 4 right and 28 down at every start.
    for (int start = 0; start < 5; ++start) {
      auto kept = load_window_place(dir_.string());
      ASSERT_TRUE(kept.has_value());
      WindowPlace asked = fit_to_displays(*kept, {{0, 0, 1920, 1080}});
      ScreenPoint at = requested_position(asked);
      // Where the client area lands, and what the window keeps when it closes.
      WindowPlace shown{at.x + frame.left, at.y + frame.top, asked.width, asked.height, true, frame.left, frame.top};
      // The first start reads a place saved without borders. The checks begin with the second, the
      // first one to depend on borders that were kept.
      if (start > 0) {
        EXPECT_EQ(shown.x, 300 + frame.left) << "start " << start;
        EXPECT_EQ(shown.y, 200 + frame.top) << "start " << start;
      }
      ASSERT_TRUE(save_window_place(dir_.string(), shown));
    }
  }
  // Damaged borders read as none.
  std::ofstream(window_place_path(dir_.string()), std::ios::trunc)
      << R"({"width":900,"height":500,"x":10,"y":20,"border_left":-3,"border_top":1e9})";
  auto p = load_window_place(dir_.string());
  ASSERT_TRUE(p.has_value());
  // A border that is negative or absurdly large is dropped without losing the rest of the place:
  // the size and position still load, and the request is for y 20 - 0 = 20.
  EXPECT_EQ(p->border_left, 0);
  EXPECT_EQ(p->border_top, 0);
  EXPECT_EQ(requested_position(*p).y, 20);
}

TEST(WindowPlaceFit, StaysWithinTheDisplaysOfTheDay) {
  // The second display begins where the first ends and covers x 1920 to 3200. A window at 2000
  // that is 1136 wide ends at 3136, so it fits there and must not be moved.
  std::vector<DisplayArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  // On the second display: kept there.
  WindowPlace p = fit_to_displays({2000, 100, 1136, 640, true}, two);
  EXPECT_EQ(p.x, 2000);
  EXPECT_EQ(p.y, 100);
  // That display is gone: moved onto the first, whole.
  p = fit_to_displays({2000, 100, 1136, 640, true}, {two[0]});
  // With the first display alone, x 2000 lies beyond its right edge. The window keeps no part
  // outside: its left edge may not go below 0 nor its right edge past 1920.
  EXPECT_GE(p.x, 0);
  EXPECT_LE(p.x + p.width, 1920);
  // Larger than the display: shrunk to it.
  p = fit_to_displays({-50, -50, 3000, 2000, true}, {two[0]});
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.width, 1920);
  EXPECT_EQ(p.height, 1080);
}

}  // namespace
