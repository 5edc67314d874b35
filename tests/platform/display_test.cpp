/*
 * Builds small display trees in memory and checks what the display classes do with them: child
 * order, name lookup, bounds, point conversion, drawing hits, listeners, deferred setup and frame
 * playback. Two helpers carry much of it: one makes a named rectangle of known size, the other
 * turns a container's children into a string that shows their order. Setup work goes through a
 * queue shared by the whole process, so the tests that read it drain it first. The clip tests run
 * on headless services with a hand-driven clock, so time passes only when a test advances it.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace {

// The rectangle is drawn from the shape's own origin and has no outline, so its unscaled size is
// exactly w by h and x, y only place it in the parent.
std::shared_ptr<Shape> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->name = name;
  s->x = x;
  s->y = y;
  s->graphics.beginFill(0xFFFFFF);
  s->graphics.drawRect(0, 0, w, h);
  s->graphics.endFill();
  return s;
}

// Joins the names from index 0 upwards, so with one-letter names "cab" means c is at the bottom
// and b on top.
std::string names(const Sprite& s) {
  std::string out;
  for (const DisplayPtr& c : s.children()) out += c->name;
  return out;
}

TEST(DisplayTree, ChildOrderAndMoves) {
  auto root = std::make_shared<Sprite>();
  auto other = std::make_shared<Sprite>();
  auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), c = box("c", 0, 0, 1, 1);
  root->addChild(a);
  root->addChild(b);
  root->addChildAt(c, 0);
  EXPECT_EQ(names(*root), "cab");
  root->addChild(c);  // re-adding moves it on top
  EXPECT_EQ(names(*root), "abc");
  root->setChildIndex(c.get(), 0);
  // Two steps from "abc": moving c to index 0 gives "cab", then a and b trade places to give
  // "cba".
  root->swapChildren(a.get(), b.get());
  EXPECT_EQ(names(*root), "cba");
  other->addChild(b);  // moves it out of its old parent
  EXPECT_EQ(names(*root), "ca");
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(root->getChildIndex(b.get()), -1);
  root->addChildAt(b, 99);  // clamped to the top
  EXPECT_EQ(names(*root), "cab");
  EXPECT_EQ(other->numChildren(), 0);

  // A container cannot hold itself or an ancestor.
  other->addChild(root);
  // root now sits inside other, so this would close a loop of parents. The refusal must also leave
  // the tree as it was, which the two contains checks confirm; a is found two levels down.
  EXPECT_EQ(root->addChild(other), nullptr);
  EXPECT_EQ(root->addChild(root), nullptr);
  EXPECT_TRUE(other->contains(a.get()));
  EXPECT_FALSE(root->contains(other.get()));
}

TEST(DisplayTree, RemovingTwiceOrOutOfRangeDoesNothing) {
  auto root = std::make_shared<Sprite>();
  auto a = box("a", 0, 0, 1, 1);
  root->addChild(a);
  EXPECT_EQ(root->removeChild(a.get()), a);
  EXPECT_EQ(root->removeChild(a.get()), nullptr);
  // The parent is already gone here, so this second way of leaving must cope with having none.
  a->remove_from_parent();
  EXPECT_EQ(root->removeChildAt(0), nullptr);
  EXPECT_EQ(root->removeChildAt(-1), nullptr);
  EXPECT_EQ(root->getChildAt(5), nullptr);
  root->addChild(a);
  root->removeChildren();
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayTree, LookupByNameTakesTheFirstInDisplayOrder) {
  auto root = std::make_shared<Sprite>();
  auto first = std::make_shared<Sprite>(), second = std::make_shared<Sprite>();
  // Both rows share a name and each holds a "cell", so the pointer returned tells which row was
  // searched. Only the second row's cell is kept, as deep.
  first->name = second->name = "row";
  root->addChild(first);
  root->addChild(second);
  first->addChild(box("cell", 0, 0, 1, 1));
  auto deep = box("cell", 0, 0, 1, 1);
  second->addChild(deep);
  EXPECT_EQ(root->getChildByName("row"), first.get());
  root->swapChildren(first.get(), second.get());
  EXPECT_EQ(root->getChildByName("row"), second.get());
  EXPECT_EQ(root->find_path("row/cell"), deep.get());
  // Empty segments are skipped, so leading, doubled and trailing slashes do not change the result.
  EXPECT_EQ(root->find_path("/row//cell/"), deep.get());
  EXPECT_EQ(root->find_path("row/none"), nullptr);
  EXPECT_EQ(root->find_path("row/cell/deeper"), nullptr);
  EXPECT_EQ(root->find_path(""), nullptr);
  // A child called "row" exists but is a Sprite, so the typed lookup gives null rather than a
  // wrongly cast pointer.
  EXPECT_EQ(root->child_as<Shape>("row"), nullptr);
}

TEST(DisplayTree, BoundsAfterScalingWithHiddenChildren) {
  struct Case {
    const char* what;
    double scale, rotation;
    bool hide_far_child;
    double width, height;
  };
  // The near box covers 0 to 10 both ways and the far one 50 to 60 by 20 to 30, so together they
  // span 60 by 30. Hiding the far box must not shrink that to 10 by 10, and a negative scale must
  // not give a negative size.
  const Case cases[] = {
      {"plain", 1, 0, false, 60, 30},
      {"hidden child still counts", 1, 0, true, 60, 30},
      {"scaled", 2, 0, false, 120, 60},
      {"mirrored", -1, 0, false, 60, 30},
      {"quarter turn swaps the sides", 1, 90, false, 30, 60},
  };
  for (const Case& c : cases) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(box("near", 0, 0, 10, 10));
    auto far = box("far", 50, 20, 10, 10);
    far->visible = !c.hide_far_child;
    holder->addChild(far);
    holder->scaleX = holder->scaleY = c.scale;
    holder->rotation = c.rotation;
    EXPECT_NEAR(holder->width(), c.width, 1e-9) << c.what;
    EXPECT_NEAR(holder->height(), c.height, 1e-9) << c.what;
  }
}

TEST(DisplayTree, SettingTheSizeStretchesByScale) {
  auto s = box("s", 0, 0, 40, 20);
  // Setting a size solves for the scale: 80 over a natural 40 gives 2, and 5 over 20 gives 0.25.
  s->width(80);
  s->height(5);
  EXPECT_DOUBLE_EQ(s->scaleX, 2);
  EXPECT_DOUBLE_EQ(s->scaleY, 0.25);
  s->scaleX = -1;  // a mirror stays mirrored
  s->width(20);
  EXPECT_DOUBLE_EQ(s->scaleX, -0.5);
  // With nothing drawn the width is zero and no scale could reach 100, so the scale stays at 1
  // instead of coming from a division by zero.
  auto empty = std::make_shared<Sprite>();
  empty->width(100);
  EXPECT_DOUBLE_EQ(empty->scaleX, 1);
  // A mask clips the bounds.
  auto masked = box("m", 0, 0, 40, 20);
  masked->maskRect = Rect{0, 0, 10, 10};
  EXPECT_DOUBLE_EQ(masked->width(), 10);
}

TEST(DisplayTree, LocalAndGlobalPoints) {
  auto root = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  root->x = 100;
  root->scaleX = root->scaleY = 2;
  inner->x = 10;
  inner->rotation = 90;
  root->addChild(inner);
  // Traced outwards: the quarter turn takes (5, 0) to (0, 5), inner's offset makes it (10, 5),
  // root's scale (20, 10) and root's offset (120, 10).
  Point g = inner->localToGlobal({5, 0});
  EXPECT_NEAR(g.x, 120, 1e-9);
  EXPECT_NEAR(g.y, 10, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  inner->addChild(box("b", 0, 0, 10, 10));
  // The box covers 0 to 10 in inner's space, so the first point is inside and the second above it.
  // On the stage they become (110, 10) and (130, 10), which shows that the hit test undoes the
  // rotation and scale.
  Point in = inner->localToGlobal({5, 5}), out = inner->localToGlobal({5, -5});
  EXPECT_TRUE(inner->hitTestPoint(in.x, in.y));
  EXPECT_FALSE(inner->hitTestPoint(out.x, out.y));
  root->maskRect = Rect{0, 0, 1, 1};  // an ancestor's mask hides it
  EXPECT_FALSE(inner->hitTestPoint(in.x, in.y));
}

TEST(Graphics, BoundsIncludeHalfTheLineAndOnlyFillsHit) {
  Graphics g;
  g.lineStyle(4, 0xFF0000);
  g.moveTo(0, 0);
  g.lineTo(100, 0);
  Rect r = g.bounds();
  EXPECT_DOUBLE_EQ(r.y, -2);
  EXPECT_DOUBLE_EQ(r.height, 4);
  EXPECT_DOUBLE_EQ(r.width, 104);
  EXPECT_FALSE(g.hits({50, 0}));  // lines take no taps
  g.lineStyle(0);
  g.beginFill(0x000000, 0);  // a transparent fill still does
  g.drawCircle(200, 0, 10);
  // The outline has two drawn sides and is left open; the fill closes it into a triangle.
  g.moveTo(0, 100);
  g.lineTo(20, 100);
  g.lineTo(0, 120);
  g.endFill();
  EXPECT_TRUE(g.hits({200, 9}));
  // This point is inside the circle's bounding square but about 11.3 from the centre, beyond the
  // radius of 10, so hits must follow the outline and not the bounds. The same goes for (15, 115),
  // past the triangle's slanted side.
  EXPECT_FALSE(g.hits({208, 8}));
  EXPECT_TRUE(g.hits({5, 105}));
  EXPECT_FALSE(g.hits({15, 115}));
  g.clear();
  EXPECT_TRUE(g.bounds().empty());
  g.beginFill(0);
  g.drawRoundRect(0, 0, 40, 40, 20);
  EXPECT_TRUE(g.hits({20, 1}));
  EXPECT_FALSE(g.hits({1, 1}));  // the rounded corner is cut away
}

TEST(Listeners, RemovalDuringDispatchAndExpiredOwners) {
  auto root = std::make_shared<Sprite>();
  auto a = box("a", 0, 0, 1, 1);
  root->addChild(a);
  std::weak_ptr<DisplayObject> weak = a;
  DisplayObject* raw = a.get();
  a.reset();  // now only the parent owns it
  std::vector<std::string> log;
  int second = 0;
  // The first listener drops the last owning reference to the object being dispatched on, then
  // goes on using it. Dispatch must therefore hold the object itself until it returns. The id in
  // second is captured by reference because it is assigned only after this listener is registered.
  raw->addEventListener(EventType::Tap, [&](PointerEvent&) {
    root->removeChild(raw);
    raw->removeEventListener(second);
    log.push_back(weak.expired() ? "destroyed" : "alive");
  });
  second = raw->addEventListener(EventType::Tap, [&](PointerEvent&) { log.push_back("second"); });
  PointerEvent e;
  raw->dispatch_to_listeners(e);
  // A single entry proves two things: the object outlived its removal, and a listener removed
  // during the dispatch is not called even though it was registered when the dispatch began.
  EXPECT_EQ(log, std::vector<std::string>{"alive"});
  EXPECT_TRUE(weak.expired());

  auto owner = std::make_shared<int>(0);
  auto b = box("b", 0, 0, 1, 1);
  int calls = 0;
  // The extra argument ties the listener to owner's lifetime: once the last reference to owner
  // goes, the listener counts as absent without being removed.
  b->addEventListener(
      EventType::Tap, [&](PointerEvent&) { ++calls; }, owner);
  EXPECT_TRUE(b->hasEventListener(EventType::Tap));
  owner.reset();
  EXPECT_FALSE(b->hasEventListener(EventType::Tap));
  b->dispatch_to_listeners(e);
  EXPECT_EQ(calls, 0);
}

// Records when setup runs, then runs an optional action so that a test can change the tree from
// inside a setup. The log pointer is used unchecked and must be set before the queue reaches the
// object.
struct Screen : Sprite {
  std::vector<std::string>* log = nullptr;
  std::function<void()> on_setup;
  void setup() override {
    log->push_back(name);
    if (on_setup) on_setup();
  }
};

// Keeps the address of log, so the vector must outlive any setup still to run.
std::shared_ptr<Screen> screen(const std::string& name, std::vector<std::string>& log) {
  auto s = std::make_shared<Screen>();
  s->name = name;
  s->log = &log;
  return s;
}

TEST(SetupQueue, RunsOnceInAddOrderAfterTheAddingCall) {
  setup_queue().drain();
  std::vector<std::string> log;
  auto root = std::make_shared<Sprite>();
  auto a = screen("a", log), b = screen("b", log), gone = screen("gone", log), removed = screen("removed", log);
  auto late = screen("late", log);
  root->addChild(a);
  root->addChild(gone);
  root->addChild(b);
  root->addChild(removed);
  root->addChild(a);  // re-adding does not queue it twice
  // The test still holds this one, so it is set up although it has left the tree; only destruction
  // cancels a queued setup.
  root->removeChild(removed.get());
  root->removeChild(gone.get());
  gone.reset();  // destroyed before its turn: skipped
  // Adds to the queue while it is being drained; the same drain must pick the newcomer up, after
  // those already waiting.
  b->on_setup = [&] { root->addChild(late); };
  EXPECT_TRUE(log.empty());
  setup_queue().drain();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "removed", "late"}));
  EXPECT_TRUE(a->setup_done());
  root->addChild(a);
  setup_queue().drain();
  EXPECT_EQ(log.size(), 4u);
}

TEST(SetupQueue, TheStageRunsSetupsAfterThePointerHandler) {
  setup_queue().drain();
  std::vector<std::string> log;
  auto stage = std::make_shared<Stage>();
  auto button = box("button", 0, 0, 50, 50);
  stage->addChild(button);
  auto popup = screen("popup", log);
  // Starts as true so that the check below also fails if the tap handler is never called.
  bool ran_inside = true;
  button->addEventListener(EventType::Tap, [&](PointerEvent&) {
    stage->addChild(popup);
    ran_inside = popup->setup_done();
  });
  // Press and release at one spot inside the button make a tap. There is no drain call here: the
  // stage must have emptied the queue by the time these calls return.
  stage->pointer_down(10, 10);
  stage->pointer_up(10, 10);
  EXPECT_FALSE(ran_inside);
  EXPECT_EQ(log, std::vector<std::string>{"popup"});
}

class MovieClipTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = make_temp_folder("vp_clip");
    ASSERT_FALSE(dir.empty());
    install_headless_services(dir, 1.7e12);
  }
  void TearDown() override {
    // The services were given this folder, so they are dropped before it is deleted.
    reset_services();
    std::filesystem::remove_all(dir);
  }
  // Frame i is a box i wide, so the width of the visible layer tells which frame is really shown,
  // independently of the reported number.
  static std::shared_ptr<MovieClip> clip_of(int frames) {
    auto clip = std::make_shared<MovieClip>();
    std::vector<DisplayPtr> layers;
    for (int i = 1; i <= frames; ++i) {
      auto layer = box("frame" + std::to_string(i), 0, 0, i, i);
      layers.push_back(layer);
    }
    clip->set_frames(layers);
    clip->addChild(box("own", 0, 0, 1, 1));
    return clip;
  }
  std::string dir;
};

TEST_F(MovieClipTest, FramesClampAndShowTheirLayerBelowTheChildren) {
  auto clip = clip_of(3);
  EXPECT_EQ(clip->totalFrames(), 3);
  // Pairs of requested and expected frame: numbers start at 1, so 0 and -5 give 1, and 9 gives the
  // last, 3.
  for (auto [go, want] : std::vector<std::pair<int, int>>{{2, 2}, {0, 1}, {-5, 1}, {9, 3}}) {
    clip->gotoAndStop(go);
    EXPECT_EQ(clip->currentFrame(), want) << go;
    EXPECT_DOUBLE_EQ(clip->getChildAt(0)->width(), want);
    EXPECT_EQ(clip->getChildAt(0)->name, "");
    // One frame layer plus the clip's own child: changing frame replaces the layer and does not
    // stack another.
    EXPECT_EQ(clip->numChildren(), 2);
  }
  EXPECT_NE(clip->getChildByName("own"), nullptr);
}

TEST_F(MovieClipTest, PlayingAdvancesWithTheClockAndLoops) {
  auto clip = clip_of(3);
  // Ten frames a second is 100 ms a frame, so 100 ms leads to frame 2 and 200 ms more passes 3 and
  // wraps to 1.
  clip->frameRate = 10;
  clip->play();
  ManualClock& clock = *services().manual_clock;
  clock.advance(100);
  EXPECT_EQ(clip->currentFrame(), 2);
  clock.advance(200);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->stop();
  clock.advance(500);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->gotoAndPlay(3);
  clip.reset();  // a destroyed clip leaves nothing ticking behind
  clock.advance(1000);
  EXPECT_FALSE(services().scheduler.next_due().has_value());
}

// A clip built late and played as if since an earlier time is, from then on, on the frame of
// one played at that time, tick for tick; one that does not loop stops on its last frame.
TEST_F(MovieClipTest, PlayingSinceAnEarlierTimeKeepsStepWithOnePlayedThen) {
  ManualClock& clock = *services().manual_clock;
  for (bool loop : {true, false}) {
    auto on_time = clip_of(7), late = clip_of(7);
    on_time->loop = late->loop = loop;
    const double since = services().scheduler.now_ms();
    on_time->gotoAndPlay(4);
    clock.advance(250);  // 7.5 ticks at 30 frames a second
    // Seven whole ticks have passed. A looping clip of 7 frames is back on 4; one that does not
    // loop reached 7 after three ticks, so the late clip must already be stopped there. The half
    // tick left over must carry across too, or the two would change frame at different moments.
    late->play_since(4, since);
    // Steps of 1 ms expose even a small shift between the clips, and 400 ms is about 12 ticks,
    // more than a full loop.
    for (int ms = 0; ms < 400; ++ms) {
      ASSERT_EQ(late->currentFrame(), on_time->currentFrame()) << loop << " " << ms;
      ASSERT_EQ(late->playing(), on_time->playing()) << loop << " " << ms;
      ASSERT_DOUBLE_EQ(late->getChildAt(0)->width(), late->currentFrame());
      clock.advance(1);
    }
    EXPECT_EQ(on_time->playing(), loop);
  }
}

}  // namespace
