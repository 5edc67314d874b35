// At the largest values a player can reach (cash, amounts, counts, the longest name, full
// gauges), every text of every screen, measured with the window's own font, is drawn inside its
// box: what does not fit shrinks, and nothing needs cutting.
#include <set>
#include <string>

#include "../support/game_fixture.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "screen_openings.h"

namespace {

class TextBoundsTest : public GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
  TextBoundsTest() : GameFixture({.folder = "vp_text_bounds"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    if (!install_desktop_font_metrics()) GTEST_SKIP() << "no font";
    services().stage->resize(GetParam().first, GetParam().second);
  }
  void TearDown() override {
    GameFixture::TearDown();
    install_font_metrics(nullptr);
  }

  static std::string path_of(const DisplayObject& o) {
    std::string path = o.name;
    for (const DisplayObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
    return path;
  }
  // Each shown text drawn outside its box, once per path.
  void expect_texts_inside_their_boxes(const char* what) {
    walk(*root, [&](const TextField& t) {
      Rect drawn = t.drawn_rect();
      constexpr double slack = 0.5;
      if (drawn.empty() || (drawn.x >= -slack && drawn.y >= -slack && drawn.right() <= t.fieldWidth + slack &&
                            drawn.bottom() <= t.fieldHeight + slack))
        return;
      if (!reported_.insert(path_of(t)).second) return;
      ADD_FAILURE() << what << ": " << path_of(t) << " \"" << t.text() << "\" draws " << drawn.x << "," << drawn.y
                    << " " << drawn.width << "x" << drawn.height << " in a box of " << t.fieldWidth << "x"
                    << t.fieldHeight;
    });
  }

private:
  template <class Fn>
  static void walk(const DisplayObject& o, const Fn& fn) {
    if (!o.visible || !(o.alpha > 0)) return;
    if (const auto* t = dynamic_cast<const TextField*>(&o)) fn(*t);
    o.visit_children([&](DisplayObject& child) { walk(child, fn); });
  }
  std::set<std::string> reported_;
};

TEST_P(TextBoundsTest, EveryTextOfEveryScreenFitsItsBoxAtTheLargestValues) {
  boot_normal();
  apply_screen_values(*root, ScreenValues::Largest);
  setup_queue().drain();
  advance(1000);
  expect_texts_inside_their_boxes("main menu");
  for (const ScreenOpening& o : lobby_and_table_openings()) {
    o.open(*root);
    setup_queue().drain();
    advance(1000);
    expect_texts_inside_their_boxes(o.what);
  }
}

INSTANTIATE_TEST_SUITE_P(StageSizes, TextBoundsTest, ::testing::Values(std::pair{1136, 640}, std::pair{1422, 640}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
