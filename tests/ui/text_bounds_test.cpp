// At the largest values a player can reach (cash, amounts, counts, the longest name, full
// gauges), every text of every screen, measured with the window's own font, is drawn inside its
// box (what does not fit shrinks, and nothing needs cutting) and over no other text of its screen.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/game_fixture.h"
#include "platform/drawn_bounds.h"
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

  // Covers laid over a part of a screen on purpose, hiding the texts beneath.
  static bool in_cover(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
      if (p->name == "BTN_NO_INTERNET_TOURNA") return true;
    return false;
  }
  // The root's child a text belongs to.
  const DisplayObject* screen_of(const DisplayObject& o) const {
    const DisplayObject* s = &o;
    while (s->parent() && s->parent() != root.get()) s = s->parent();
    return s;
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

  // No two shown texts side by side in one container draw over each other (a grown text under
  // its neighbour). The letters are taken without the line's leading above and below.
  void expect_no_text_over_another(const char* what) {
    std::vector<std::pair<const TextField*, Rect>> texts;
    walk(*root, [&](const TextField& t) {
      Rect r = drawn_bounds(t);
      if (t.text().empty() || r.empty()) return;
      const double line = r.height / std::max(1, t.numLines());
      texts.push_back({&t, {r.x, r.y + 0.2 * line, r.width, r.height - 0.3 * line}});
    });
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        if (screen_of(*texts[i].first) != screen_of(*texts[j].first) || in_cover(*texts[i].first) ||
            in_cover(*texts[j].first))
          continue;
        Rect both = texts[i].second.intersected(texts[j].second);
        if (both.width <= 1 || both.height <= 1) continue;
        const std::string pair = path_of(*texts[i].first) + " & " + path_of(*texts[j].first);
        if (!reported_.insert(pair).second) continue;
        ADD_FAILURE() << what << ": \"" << texts[i].first->text() << "\" (" << path_of(*texts[i].first)
                      << ") draws over \"" << texts[j].first->text() << "\" (" << path_of(*texts[j].first) << ")";
      }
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
  expect_no_text_over_another("main menu");
  for (const ScreenOpening& o : lobby_and_table_openings()) {
    o.open(*root);
    setup_queue().drain();
    advance(1000);
    expect_texts_inside_their_boxes(o.what);
    expect_no_text_over_another(o.what);
  }
}

// Every screen class of the game's list, opened one over the other as the every-screen test does
// (alternatives such as the two leaderboard lists then lie together, so only the boxes count).
TEST_P(TextBoundsTest, EveryListedScreenFitsItsTextsAtTheLargestValues) {
  boot_normal();
  apply_screen_values(*root, ScreenValues::Largest);
  setup_queue().drain();
  for (const ScreenOpening& o : listed_screen_openings()) {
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
