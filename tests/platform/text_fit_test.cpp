// A text larger than its box is drawn shrunk uniformly towards its aligned edge until it fits,
// never under its floor, and clipped beyond it; the drawn bounds follow what is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/drawn_bounds.h"
#include "platform/text.h"

namespace {

// Estimate metrics: each character 0.58 em wide, a line 1.2 em tall; size 10 gives 5.8 x 12.
std::shared_ptr<TextField> field(const std::string& text, TextFormat::Align align, double width = 58) {
  auto t = std::make_shared<TextField>();
  t->fieldWidth = width;
  t->fieldHeight = 14;
  t->format.size = 10;
  t->format.align = align;
  t->text(text);
  return t;
}

void expect_rect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(TextFit, TextThatFitsIsDrawnAsLaidOut) {
  auto t = field("aaaaa", TextFormat::Align::Center);  // 29 wide in a box of 58
  EXPECT_DOUBLE_EQ(t->fit_scale(), 1);
  EXPECT_FALSE(t->fit_clips());
  expect_rect(t->drawn_rect(), 14.5, 0, 29, 12);
}

TEST(TextFit, WideTextShrinksTowardsItsAlignedEdgeAndKeepsItsMiddleLine) {
  // Twenty characters (116 wide) in a box of 58: half size, 58 x 6, centred on the line's middle.
  for (TextFormat::Align align : {TextFormat::Align::Left, TextFormat::Align::Center, TextFormat::Align::Right}) {
    auto t = field(std::string(20, 'W'), align);
    EXPECT_DOUBLE_EQ(t->fit_scale(), 0.5);
    EXPECT_FALSE(t->fit_clips());
    expect_rect(t->drawn_rect(), 0, 3, 58, 6);
  }
  // Width 30 for a left-aligned text of 29 + 5.8: shrinks only as far as needed.
  auto t = field("aaaaaa", TextFormat::Align::Left, 30);
  EXPECT_NEAR(t->fit_scale(), 30 / 34.8, 1e-12);
  EXPECT_NEAR(t->drawn_rect().right(), 30, 1e-9);
}

TEST(TextFit, BeyondTheFloorTheTextIsClippedAndOffLetsItOverflow) {
  auto t = field(std::string(40, 'W'), TextFormat::Align::Left);  // 232 wide: 0.25 needed
  EXPECT_DOUBLE_EQ(t->fit_scale(), 0.4);
  EXPECT_TRUE(t->fit_clips());
  // What is drawn is cut at the box.
  expect_rect(drawn_bounds(*t), 0, 0.5 * 12 - 0.4 * 6, 58, 0.4 * 12);

  t->fit_to_box = false;
  EXPECT_DOUBLE_EQ(t->fit_scale(), 1);
  EXPECT_FALSE(t->fit_clips());
  expect_rect(drawn_bounds(*t), 0, 0, 232, 12);
}

TEST(TextFit, LinesTallerThanTheBoxShrinkToItsHeight) {
  auto t = field("a\nb\nc", TextFormat::Align::Left);  // 36 tall in a box of 18: half size
  t->multiline = true;
  t->fieldHeight = 18;
  EXPECT_DOUBLE_EQ(t->fit_scale(), 0.5);
  expect_rect(t->drawn_rect(), 0, 0, 2.9, 18);
}

TEST(DrawnBounds, CountsShownContentOnlyWithinMasksAndInStageUnits) {
  auto holder = std::make_shared<Sprite>();
  holder->x = 100;
  holder->scaleX = holder->scaleY = 2;
  auto text = field("aaaaa", TextFormat::Align::Left);  // draws 29 x 12 of its 58 x 14 box
  text->x = 10;
  holder->addChild(text);
  auto hidden = std::make_shared<Shape>();
  hidden->graphics.beginFill(0xFF0000);
  hidden->graphics.drawRect(-500, -500, 10, 10);
  hidden->visible = false;
  holder->addChild(hidden);
  auto hit_area = std::make_shared<Shape>();  // a transparent fill takes taps but draws nothing
  hit_area->graphics.beginFill(0, 0);
  hit_area->graphics.drawRect(0, 0, 400, 400);
  holder->addChild(hit_area);
  expect_rect(drawn_bounds(*holder), 120, 0, 58, 24);

  holder->maskRect = Rect{0, 0, 20, 5};
  expect_rect(drawn_bounds(*holder), 120, 0, 20, 10);
  // The text alone, in its parent's units: its parent's mask cuts it too.
  expect_rect(drawn_bounds(*text, holder.get()), 10, 0, 10, 5);
}

}  // namespace
