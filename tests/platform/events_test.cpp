/*
 * Sends presses and releases at stage coordinates and compares the order of listener calls with a
 * list of expected strings. The fixture's box builds a filled object, adds it to a parent and
 * passes it to listen, whose listeners append to one log for the whole test. Tests clear that log
 * between gestures, since a comparison covers its entire content. Other cases ask which object
 * lies under a point, or check listeners on the stage itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/stage.h"

namespace {

const char* type_name(EventType t) {
  switch (t) {
    case EventType::Press:
      return "press";
    case EventType::Release:
      return "release";
    case EventType::ReleaseOutside:
      return "outside";
    case EventType::Move:
      return "move";
    case EventType::Tap:
      return "tap";
  }
  return "?";
}

class EventsTest : public ::testing::Test {
protected:
  void SetUp() override { stage->resize(400, 300); }

  template <class T = Shape>
  std::shared_ptr<T> box(const std::string& name, double x, double y, double w, double h, Sprite* parent) {
    auto s = std::make_shared<T>();
    s->name = name;
    s->x = x;
    s->y = y;
    // Shape has graphics as a data member while Sprite reaches it through a call, so the branch
    // that does not fit T must be discarded at compile time.
    if constexpr (std::is_same_v<T, Shape>) {
      s->graphics.beginFill(0, 1);
      s->graphics.drawRect(0, 0, w, h);
    } else {
      s->graphics().beginFill(0, 1);
      s->graphics().drawRect(0, 0, w, h);
    }
    // The parent shares ownership from here on, so a caller may drop the returned pointer, as the
    // first test does with "inner".
    parent->addChild(s);
    listen(*s);
    return s;
  }
  // Logs "name:type" for every event its listeners see (as currentTarget).
  void listen(DisplayObject& o) {
    // Move is left out, so it never shows up in the log. The listener keeps a reference to o and
    // must not run after o is gone.
    for (EventType t : {EventType::Press, EventType::Release, EventType::ReleaseOutside, EventType::Tap})
      o.addEventListener(t, [this, &o](PointerEvent& e) {
        // The part after "<" appears only when the event came up from a descendant: a tap on leaf
        // logs "leaf:tap" there and "inner:tap<leaf" at its parent.
        log.push_back(o.name + ":" + type_name(e.type) + (e.target == &o ? "" : "<" + e.target->name));
      });
  }
  void tap(double x, double y) { drag(x, y, x, y); }
  void drag(double x0, double y0, double x1, double y1) {
    stage->pointer_down(x0, y0);
    stage->pointer_up(x1, y1);
  }
  std::string target_at(double x, double y) {
    DisplayObject* o = stage->object_under(x, y);
    return o ? o->name : "-";
  }
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, TapNeedsPressAndReleaseOnTheSameObject) {
  stage->name = "stage";
  auto a = box("a", 0, 0, 50, 50, stage.get());
  auto b = box("b", 100, 0, 50, 50, stage.get());
  // Children use their parent's coordinates: inner covers 210 to 230 across and 10 to 30 down on
  // the stage, so (215, 15) hits it and (250, 80) hits only the panel.
  auto panel = box<Sprite>("panel", 200, 0, 100, 100, stage.get());
  box("inner", 10, 10, 20, 20, panel.get());

  tap(10, 10);
  EXPECT_EQ(log, (Log{"a:press", "a:release", "a:tap"}));
  log.clear();
  drag(10, 10, 110, 10);  // release over b wherever the press began
  EXPECT_EQ(log, (Log{"a:press", "b:release", "a:outside"}));
  log.clear();
  drag(250, 80, 215, 15);  // pressed the panel, released on its child: a tap of the panel
  EXPECT_EQ(log, (Log{"panel:press", "inner:release", "panel:release<inner", "panel:tap"}));
  log.clear();
  drag(215, 15, 250, 80);  // pressed the child, released beside it in the panel: a tap of the panel
  // The tap has the panel itself as target, hence no "<", and inner gets no outside event although
  // the release missed it.
  EXPECT_EQ(log, (Log{"inner:press", "panel:press<inner", "panel:release", "panel:tap"}));
  log.clear();
  drag(215, 15, 10, 10);  // pressed the child, released on another object: no tap
  EXPECT_EQ(log, (Log{"inner:press", "panel:press<inner", "a:release", "inner:outside", "panel:outside<inner"}));
}

TEST_F(EventsTest, BubblesFromTargetToAncestorsThenStage) {
  stage->name = "stage";
  listen(*stage);
  auto outer = box<Sprite>("outer", 0, 0, 100, 100, stage.get());
  auto inner = box<Sprite>("inner", 0, 0, 50, 50, outer.get());
  auto leaf = box("leaf", 0, 0, 10, 10, inner.get());
  stage->add_stage_listener(EventType::Tap, [&](PointerEvent& e) { log.push_back("wide<" + e.target->name); });
  stage->pointer_down(5, 5);
  log.clear();
  stage->pointer_up(5, 5);
  // The release climbs all the way to the stage before the tap starts at leaf, and the stage-wide
  // listener runs after the stage's own tap listener.
  EXPECT_EQ(log, (Log{"leaf:release", "inner:release<leaf", "outer:release<leaf", "stage:release<leaf", "leaf:tap",
                      "inner:tap<leaf", "outer:tap<leaf", "stage:tap<leaf", "wide<leaf"}));

  // Stopping propagation halts the bubbling, not the stage-wide listener.
  inner->addEventListener(EventType::Tap, [](PointerEvent& e) { e.stopPropagation(); });
  log.clear();
  tap(5, 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "outer:tap<leaf"), 0);
  EXPECT_EQ(log.back(), "wide<leaf");
}

TEST_F(EventsTest, HitTestingHonoursVisibilityMouseFlagsAndMasks) {
  struct Case {
    const char* what;
    std::function<void(Sprite& group, DisplayObject& top)> change;
    std::string expect;  // target at the point covered by bottom, group and top
  };
  // top is a child of group and bottom lies beneath both, so a point that top lets through goes to
  // group's own fill, then to bottom.
  const Case cases[] = {
      {"topmost wins", [](Sprite&, DisplayObject&) {}, "top"},
      {"hidden leaf is passed", [](Sprite&, DisplayObject& t) { t.visible = false; }, "group"},
      {"mouse-disabled leaf is passed", [](Sprite&, DisplayObject& t) { t.mouseEnabled = false; }, "group"},
      {"transparent leaf still hits", [](Sprite&, DisplayObject& t) { t.alpha = 0; }, "top"},
      {"hidden group hides its subtree", [](Sprite& g, DisplayObject&) { g.visible = false; }, "bottom"},
      {"mouse-disabled group: children still hit", [](Sprite& g, DisplayObject&) { g.mouseEnabled = false; }, "top"},
      {"mouse-disabled group: own fill passes",
       [](Sprite& g, DisplayObject& t) {
         g.mouseEnabled = false;
         t.visible = false;
       },
       "bottom"},
      {"no mouse children: the group is the target", [](Sprite& g, DisplayObject&) { g.mouseChildren = false; },
       "group"},
      {"no mouse children nor mouse: passes",
       [](Sprite& g, DisplayObject&) {
         g.mouseChildren = false;
         g.mouseEnabled = false;
       },
       "bottom"},
      {"outside the leaf's mask",
       [](Sprite&, DisplayObject& t) {
         t.maskRect = Rect{0, 0, 5, 5};
       },
       "group"},
      {"outside an ancestor's mask",
       [](Sprite& g, DisplayObject&) {
         // The point (20, 20) is outside this 5 by 5 mask, which cuts off the child too, though
         // top has no mask of its own.
         g.maskRect = Rect{0, 0, 5, 5};
       },
       "bottom"},
      {"inside the masks",
       [](Sprite& g, DisplayObject&) {
         g.maskRect = Rect{0, 0, 50, 50};
       },
       "top"},
  };
  for (const Case& c : cases) {
    stage->removeChildren();
    box("bottom", 0, 0, 100, 100, stage.get());
    auto group = box<Sprite>("group", 0, 0, 60, 60, stage.get());
    auto top = box("top", 0, 0, 30, 30, group.get());
    c.change(*group, *top);
    EXPECT_EQ(target_at(20, 20), c.expect) << c.what;
  }
  // An empty stage is not a target itself: the lookup gives null, which target_at turns into "-".
  stage->removeChildren();
  EXPECT_EQ(target_at(20, 20), "-");
}

TEST_F(EventsTest, AFullStageBackdropSwallowsTapsMeantForWhatIsBeneath) {
  auto button = box("button", 10, 10, 50, 50, stage.get());
  for (double alpha : {0.6, 0.0}) {
    log.clear();
    auto backdrop = std::make_shared<Shape>();
    backdrop->name = "backdrop";
    backdrop->graphics.beginFill(0x000000, alpha);
    backdrop->graphics.drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    stage->addChild(backdrop);
    listen(*backdrop);
    tap(20, 20);
    EXPECT_EQ(log, (Log{"backdrop:press", "backdrop:release", "backdrop:tap"})) << alpha;
    stage->removeChild(backdrop.get());
  }
}

TEST_F(EventsTest, ListenersMayRemoveAndDestroyTheTarget) {
  auto panel = box<Sprite>("panel", 0, 0, 100, 100, stage.get());
  auto button = box("button", 0, 0, 10, 10, panel.get());
  std::weak_ptr<DisplayObject> weak = button;
  // The captures are raw pointers because a shared_ptr stored in the button's own listener would
  // keep the button alive, and weak would never expire.
  button->addEventListener(EventType::Tap, [&, raw = button.get(), holder = panel.get()](PointerEvent&) {
    raw->remove_from_parent();
    raw->remove_from_parent();  // twice: nothing
    stage->removeChild(holder);
  });
  // From here the display tree is what keeps both objects alive, so the removals inside the
  // listener take away their owner during the dispatch.
  button.reset();
  panel.reset();
  tap(5, 5);
  // The panel still hears the tap, although the listener has already taken both objects off the
  // stage.
  EXPECT_EQ(log, (Log{"button:press", "panel:press<button", "button:release", "panel:release<button", "button:tap",
                      "panel:tap<button"}));
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(stage->numChildren(), 0);
  log.clear();
  tap(5, 5);  // nothing left under the pointer
  EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, StageListenersWithExpiredOwnersFallSilent) {
  auto owner = std::make_shared<int>(1);
  int taps = 0;
  int id = stage->add_stage_listener(
      EventType::Tap, [&](PointerEvent&) { ++taps; }, owner);
  stage->add_stage_listener(EventType::Tap, [&](PointerEvent&) { ++taps; });
  tap(1, 1);
  // Both listeners count the first tap, giving 2; after the owner is gone only the second one
  // counts, giving 3.
  EXPECT_EQ(taps, 2);
  owner.reset();
  tap(1, 1);
  EXPECT_EQ(taps, 3);
  stage->remove_stage_listener(id);
  int resizes = 0;
  stage->add_resize_listener([&] { ++resizes; });
  stage->resize(800, 600);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage->stageWidth(), 800);
}

}  // namespace
