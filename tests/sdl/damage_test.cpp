// Frames that redraw only where they changed: after any change the picture equals a whole
// redraw, an unchanged frame draws nothing, and an ambient animation redraws its own area.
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
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t felt = 0x0B3F27;

int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
// Two pictures of one size alike within `tolerance` in every channel of every pixel.
::testing::AssertionResult alike(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int w,
                                 int tolerance = 0) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (size_t i = 0; i < got.size(); ++i)
    for (int s : {24, 16, 8})
      if (std::abs(channel(got[i], s) - channel(want[i], s)) > tolerance)
        return ::testing::AssertionFailure()
               << "differs at " << i % w << "," << i / w << ": " << std::hex << got[i] << " for " << want[i];
  return ::testing::AssertionSuccess();
}
int area(const std::vector<int>& r) { return r.size() == 4 ? r[2] * r[3] : 0; }

// A renderer that redraws only what changed, with or without its subtree textures. Without
// them it draws exactly what a whole redraw draws; with them, within their rounding.
std::unique_ptr<OffscreenRenderer> damaged(int w, int h, bool textures) {
  auto r = std::make_unique<OffscreenRenderer>(w, h);
  r->set_damage_tracking(true);
  r->set_subtree_caching(textures);
  return r;
}
// Subtree textures and the kept still part of the frame are drawn once at whole pixels: their
// edges round a few levels apart from a whole redraw's.
constexpr int texture_rounding = 8;

// ---- a small scene: panels with pictures, a text deep inside, a masked strip ----

class DamageTest : public ::testing::Test {
protected:
  static constexpr int W = 320, H = 200;
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp_damage_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "art");
    install_headless_services((dir_ / "data").string(), 1.7e12);
    std::ofstream(dir_ / "art" / "tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" rx="6" fill="#2a8040"/>)"
           R"(<circle cx="20" cy="20" r="12" fill="#f0d060" fill-opacity="0.7"/></svg>)";
    set_art_folder((dir_ / "art").string());
    install_desktop_font_metrics();
    stage_ = std::make_shared<Stage>();
    stage_->resize(W, H);
    auto floor = add<Sprite>(*stage_, 0, 0);
    floor->graphics().beginFill(0x1A5030);
    floor->graphics().drawRect(0, 0, W, H);
    panel_ = add<Sprite>(*stage_, 10, 10);
    panel_->graphics().beginFill(0x203040, 0.8);
    panel_->graphics().drawRoundRect(0, 0, 180, 160, 16);
    for (int i = 0; i < 3; ++i) {
      auto tile = add<Bitmap>(*panel_, 10 + i * 50, 10);
      tile->art = "tile.svg";
      tile->art_width = tile->art_height = 40;
      tiles_.push_back(tile);
    }
    inner_ = add<Sprite>(*panel_, 10, 70);
    auto deeper = add<Sprite>(*inner_, 0, 0);
    text_ = add<TextField>(*deeper, 0, 0);
    text_->fieldWidth = 160;
    text_->fieldHeight = 40;
    text_->format.size = 24;
    text_->text("1,250");
    strip_ = add<Sprite>(*stage_, 200, 120);
    strip_->maskRect = Rect{0, 0, 100, 60};
    for (int i = 0; i < 4; ++i) {
      auto tile = add<Bitmap>(*strip_, i * 45, 10);
      tile->art = "tile.svg";
      tile->art_width = tile->art_height = 40;
    }
    other_ = add<Sprite>(*stage_, 200, 20);
    other_->graphics().beginFill(0x804020);
    other_->graphics().drawRect(0, 0, 100, 80);
    auto badge = add<Bitmap>(*other_, 30, 20);
    badge->art = "tile.svg";
    badge->art_width = badge->art_height = 40;
    // A small blinking light: frames keep changing, so unchanged panels go into textures.
    ticker_ = add<Sprite>(*stage_, 300, 180);
    ticker_->graphics().beginFill(0xFFE080);
    ticker_->graphics().drawCircle(0, 0, 6);
  }
  void TearDown() override {
    tiles_.clear();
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
  void blink() { ticker_->alpha = ticker_->alpha > 0.5 ? 0.3 : 1; }
  // The stage drawn whole by a renderer with no history.
  std::vector<uint32_t> whole(const Presentation* p = nullptr) {
    OffscreenRenderer r(p ? p->window_w : W, p ? p->window_h : H);
    r.set_subtree_caching(false);
    if (p) {
      r.draw(*stage_, felt, *p);
    } else {
      r.draw(*stage_, felt);
    }
    return r.pixels();
  }

  fs::path dir_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> panel_, inner_, strip_, other_, ticker_;
  std::shared_ptr<TextField> text_;
  std::vector<std::shared_ptr<Bitmap>> tiles_;
};

TEST_F(DamageTest, EveryKindOfChangeRedrawsItsAreaAndMatchesAWholeRedraw) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  std::vector<Change> changes = {
      {"text deep in a kept subtree", [&] { text_->text("9,999,999"); }},
      {"child moved (its old place cleaned)", [&] { tiles_[1]->x += 120; }},
      {"child moved under the other panel", [&] { inner_->y -= 40; }},
      {"child moved half a pixel", [&] { tiles_[0]->x += 0.5; }},
      {"colour transform", [&] { tiles_[0]->colorTransform = ColorTransform::tint(0xFF0000, 0.8); }},
      {"parent faded", [&] { panel_->alpha = 0.4; }},
      {"child hidden", [&] { tiles_[2]->visible = false; }},
      {"mask narrowed",
       [&] {
         strip_->maskRect = Rect{0, 0, 50, 60};
       }},
      {"mask removed", [&] { strip_->maskRect.reset(); }},
      {"child removed", [&] { panel_->removeChild(tiles_[1].get()); }},
      {"child added on top",
       [&] {
         auto b = add<Bitmap>(*other_, 60, 50);
         b->art = "tile.svg";
         b->art_width = b->art_height = 30;
       }},
      {"children reordered", [&] { stage_->setChildIndex(other_.get(), 1); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto exact = damaged(W, H, false), kept = damaged(W, H, true);
    for (int i = 0; i < 4; ++i) {
      blink();
      exact->draw(*stage_, felt);
      kept->draw(*stage_, felt);
    }
    c.apply();
    RenderStats before = kept->stats();
    exact->draw(*stage_, felt);
    kept->draw(*stage_, felt);
    std::vector<uint32_t> want = whole();
    EXPECT_TRUE(alike(exact->pixels(), want, W));
    EXPECT_TRUE(alike(kept->pixels(), want, W, texture_rounding));
    EXPECT_GT(kept->stats().cache_hits, before.cache_hits) << "nothing came from a texture";
    for (const auto* r : {exact.get(), kept.get()}) {
      EXPECT_GT(area(r->last_damage()), 0);
      EXPECT_LT(area(r->last_damage()), W * H) << "a local change redrew the whole frame";
    }
    // The next frames, the light blinking on, stay right.
    for (int i = 0; i < 2; ++i) {
      blink();
      exact->draw(*stage_, felt);
      kept->draw(*stage_, felt);
    }
    want = whole();
    EXPECT_TRUE(alike(exact->pixels(), want, W));
    EXPECT_TRUE(alike(kept->pixels(), want, W, texture_rounding));
    TearDown();
  }
  SetUp();
}

TEST_F(DamageTest, UnchangedFrameDrawsNothing) {
  auto r = damaged(W, H, true);
  for (int i = 0; i < 4; ++i) {
    blink();
    r->draw(*stage_, felt);
  }
  std::vector<uint32_t> before = r->pixels();
  RenderStats s = r->stats();
  r->draw(*stage_, felt);
  EXPECT_EQ(area(r->last_damage()), 0);
  EXPECT_EQ(r->stats().leaf_draws, s.leaf_draws);
  EXPECT_EQ(r->stats().cache_hits, s.cache_hits);
  EXPECT_EQ(r->stats().cache_builds, s.cache_builds);
  EXPECT_EQ(r->pixels(), before);
  // Nor does a change that shows nowhere: a hidden text's words.
  text_->visible = false;
  r->draw(*stage_, felt);
  text_->text("unseen");
  s = r->stats();
  r->draw(*stage_, felt);
  EXPECT_EQ(area(r->last_damage()), 0);
  EXPECT_EQ(r->stats().leaf_draws, s.leaf_draws);
  EXPECT_TRUE(alike(r->pixels(), whole(), W, texture_rounding));
}

TEST_F(DamageTest, AmbientAnimationRedrawsOnlyItsOwnArea) {
  // A pulsing label and a sliding glow over a still scene, frame after frame.
  auto glow = add<Sprite>(*stage_, 0, 150);
  glow->graphics().beginFill(0xFFF0A0, 0.5);
  glow->graphics().drawCircle(0, 0, 14);
  auto hint = add<TextField>(*stage_, 40, 60);
  hint->fieldWidth = 200;
  hint->fieldHeight = 30;
  hint->format.size = 20;
  hint->text("TAP DEAL");
  // A still, see-through shade above them both.
  auto shade = add<Sprite>(*stage_, 0, 100);
  shade->graphics().beginFill(0x000000, 0.4);
  shade->graphics().drawRect(0, 0, W, 100);
  auto exact = damaged(W, H, false), kept = damaged(W, H, true);
  int whole_frames = 0;
  for (int frame = 0; frame < 40; ++frame) {
    hint->alpha = 0.5 + 0.5 * std::sin(frame * 0.4);
    glow->x = 20 + frame * 6.3;
    exact->draw(*stage_, felt);
    kept->draw(*stage_, felt);
    if (frame >= 1) {
      EXPECT_LT(area(exact->last_damage()), W * H / 2) << frame;
      // One whole frame, where the still part under the animation is kept.
      whole_frames += area(kept->last_damage()) >= W * H / 2;
    }
    if (frame % 7 == 3) {
      std::vector<uint32_t> want = whole();
      EXPECT_TRUE(alike(exact->pixels(), want, W)) << frame;
      EXPECT_TRUE(alike(kept->pixels(), want, W, texture_rounding)) << frame;
    }
  }
  EXPECT_LE(whole_frames, 1);
}

TEST_F(DamageTest, ShownThroughAPresentationWithMargins) {
  // A sheet over the whole stage reaches into the margins; it fades, a tile moves.
  auto veil = add<Sprite>(*stage_, 0, 0);
  veil->graphics().beginFill(0x000000, 0.3);
  veil->graphics().drawRect(0, 0, W, H);
  Presentation p = fit_stage(W, H, 2 * W, 2 * H + 80);
  ASSERT_FALSE(p.margins().empty());
  auto exact = damaged(p.window_w, p.window_h, false), kept = damaged(p.window_w, p.window_h, true);
  auto both = [&](const Presentation& at) {
    exact->draw(*stage_, felt, at);
    kept->draw(*stage_, felt, at);
  };
  auto check = [&](const Presentation& at) {
    std::vector<uint32_t> want = whole(&at);
    EXPECT_TRUE(alike(exact->pixels(), want, at.window_w));
    EXPECT_TRUE(alike(kept->pixels(), want, at.window_w, texture_rounding));
  };
  for (int i = 0; i < 4; ++i) {
    blink();
    both(p);
  }
  tiles_[0]->x += 30;
  both(p);
  check(p);
  EXPECT_LT(area(kept->last_damage()), p.window_w * p.window_h);
  veil->alpha = 0.6;
  both(p);
  check(p);
  // The stage shown elsewhere in the window: the whole window is drawn again.
  Presentation q = p;
  q.y -= 30;
  both(q);
  EXPECT_EQ(area(exact->last_damage()), q.window_w * q.window_h);
  EXPECT_EQ(area(kept->last_damage()), q.window_w * q.window_h);
  check(q);
}

// ---- the real lobby and table, their animations running ----

class DamageGameTest : public GameFixture {
protected:
  DamageGameTest() : GameFixture({.folder = "vp_damage_game"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    install_desktop_font_metrics();
    services().stage->resize(1136, 640);
    boot_normal();
  }
  // Frames at 60 a second for `ms` in each window, each redrawn only where it changed; then
  // each window compared with a whole redraw. Counts the frames not drawn whole.
  void play(double ms, std::vector<int>& partial) {
    for (double t = 0; t < ms; t += 1000.0 / 60) {
      advance(1000.0 / 60);
      for (size_t i = 0; i < windows_.size(); ++i) {
        windows_[i].r->draw(*services().stage, felt, windows_[i].p);
        if (area(windows_[i].r->last_damage()) < windows_[i].p.window_w * windows_[i].p.window_h) ++partial[i];
      }
    }
    for (const Window& w : windows_) {
      SCOPED_TRACE(std::to_string(w.p.window_w) + "x" + std::to_string(w.p.window_h) + (w.textures ? " textures" : "") +
                   (w.direct ? "" : " copied by SDL"));
      OffscreenRenderer fresh(w.p.window_w, w.p.window_h);
      fresh.set_subtree_caching(false);
      fresh.set_direct_blending(w.direct);
      fresh.draw(*services().stage, felt, w.p);
      EXPECT_TRUE(alike(w.r->pixels(), fresh.pixels(), w.p.window_w, w.textures ? texture_rounding : 0));
    }
  }
  struct Window {
    Presentation p;
    bool textures;
    std::unique_ptr<OffscreenRenderer> r;
    bool direct = true;
  };
  std::vector<Window> windows_;
};

TEST_F(DamageGameTest, LobbyGlowAndTableHintMatchWholeRedraws) {
  // The window at the stage's size, with and without textures; a 4:3 one with margins (its
  // textures round the pictures of a scaled stage apart from a whole redraw: left out); and
  // pictures copied by SDL's renderer rather than blended into the frame in memory.
  Presentation same = fit_stage(1136, 640, 1136, 640), wide = fit_stage(1136, 640, 960, 720);
  windows_.push_back({same, false, damaged(1136, 640, false)});
  windows_.push_back({same, true, damaged(1136, 640, true)});
  windows_.push_back({wide, false, damaged(960, 720, false)});
  windows_.push_back({wide, false, damaged(960, 720, false), false});
  windows_.back().r->set_direct_blending(false);
  std::vector<int> partial(windows_.size(), 0);
  play(500, partial);
  play(200, partial);
  for (int n : partial) EXPECT_GT(n, 30) << "the lobby's frames were drawn whole";
  tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
  ASSERT_EQ(text("popup_Box_info_overlay/UI_box/info_box_txt"), "TAP DEAL TO PLAY!");
  partial.assign(windows_.size(), 0);
  play(1000, partial);
  play(300, partial);
  for (int n : partial) EXPECT_GT(n, 40) << "the blinking hint redrew whole frames";
}

}  // namespace
