/*
 * Drives a Scheduler by hand: time moves when a test calls advance_to, and labels logged with the
 * time they ran at are compared with the expected order. Delays and tween durations are in
 * seconds, while every(), Timer periods, advance_to and now_ms use milliseconds. Calls, repeating
 * items, timers and tween ends share one timeline, so their relative order can be checked exactly.
 * The easing curves are checked on their own, without a scheduler.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace {

class SchedulerTest : public ::testing::Test {
protected:
  Scheduler s;
  std::vector<std::string> log;
  // Records the label and the scheduler time it ran at.
  std::function<void()> note(const std::string& label) {
    // The time is read when the returned function runs, not when it is made, and the cast drops
    // fractions of a millisecond. The label is captured by value because the callers pass
    // temporaries.
    return [this, label] { log.push_back(label + "@" + std::to_string(static_cast<int>(s.now_ms()))); };
  }
};

using Log = std::vector<std::string>;

TEST_F(SchedulerTest, DueItemsRunInTimeOrderThenCreationOrder) {
  s.delayed_call(0.010, note("b"));
  s.delayed_call(0.004, note("a"));  // a few milliseconds are honoured
  s.delayed_call(0.010, [this] {
    // Builds the note and runs it at once, so "c" is in the log before "e" is even created.
    note("c")();
    s.delayed_call(0, note("e"));  // same time, after the items already due then
  });
  s.delayed_call(0.010, note("d"));
  int hooks = 0;
  s.after_callback = [&hooks] { ++hooks; };
  s.advance_to(3);
  EXPECT_TRUE(log.empty());
  s.advance_to(100);
  EXPECT_EQ(log, (Log{"a@4", "b@10", "c@10", "d@10", "e@10"}));
  // The hook runs once for each of the five items, including "e", which was created during the
  // advance.
  EXPECT_EQ(hooks, 5);
  // The clock ends at the time asked for, not at 10, when the last item ran.
  EXPECT_EQ(s.now_ms(), 100);
  EXPECT_FALSE(s.next_due());
}

TEST_F(SchedulerTest, RepeatingItemCanCancelItself) {
  CallHandle h = 0;
  int runs = 0;
  // The lambda takes h by reference because the handle is known only after every() returns. The
  // first tick comes at 30, when h is already set.
  h = s.every(30, [&] {
    note("tick")();
    if (++runs == 3) s.cancel(h);
  });
  s.advance_to(1000);
  EXPECT_EQ(log, (Log{"tick@30", "tick@60", "tick@90"}));
  EXPECT_FALSE(s.is_pending(h));
}

TEST_F(SchedulerTest, CancelByHandleOwnerAndTag) {
  auto owner = std::make_shared<int>(1);
  auto other = std::make_shared<int>(2);
  auto gone = std::make_shared<int>(3);
  CallHandle h = s.delayed_call(1, note("by-handle"));
  s.delayed_call(1, note("owner-x"), owner, "X");
  s.delayed_call(1, note("owner-y"), owner, "Y");
  s.delayed_call(1, note("other-x"), other, "X");
  s.delayed_call(1, note("gone"), gone);
  s.delayed_call(1, note("tagged"), {}, "X");
  s.every(500, note("owner-timer"), owner);
  s.cancel(h);
  // Owner and tag must both match. This drops "owner-x" but leaves "owner-y" (other tag),
  // "other-x" (other owner) and "tagged" (no owner).
  s.cancel_calls(owner.get(), "X");
  s.cancel_calls(nullptr, "");  // does nothing: would hit every ownerless call
  gone.reset();                 // a destroyed owner cancels its calls
  s.advance_to(1000);
  // At 1000 the timer's second tick comes last because the timer was created after the calls due
  // then.
  EXPECT_EQ(log, (Log{"owner-timer@500", "owner-y@1000", "other-x@1000", "tagged@1000", "owner-timer@1000"}));
  log.clear();
  s.delayed_call(1, note("late-tagged"), {}, "X");
  s.delayed_call(1, note("late-untagged"));
  // Reaches the repeating timer too, which would otherwise tick again at 1500.
  s.cancel_calls(owner.get());  // empty tag: everything of the owner
  // With a tag given, a null owner selects ownerless calls of that tag: "late-tagged" goes and
  // "late-untagged" still runs at 1000 + 1000.
  s.cancel_calls(nullptr, "X");
  s.advance_to(5000);
  EXPECT_EQ(log, (Log{"late-untagged@2000"}));
  EXPECT_FALSE(s.is_pending(h));
}

TEST_F(SchedulerTest, TimerRepeatsThenCompletes) {
  auto timer = std::make_shared<Timer>(100, 3);
  timer->scheduler = &s;
  Timer* t = timer.get();  // a raw pointer: capturing the shared one would keep the timer alive forever
  timer->on_tick = [this, t] { note("tick" + std::to_string(t->currentCount()))(); };
  timer->on_complete = note("done");
  timer->start();
  s.advance_to(1000);
  // Completion follows the last tick within the same millisecond, as a separate callback.
  EXPECT_EQ(log, (Log{"tick1@100", "tick2@200", "tick3@300", "done@300"}));
  EXPECT_FALSE(timer->running());

  log.clear();
  // Puts the count back to zero, so the second run logs "tick1" again, at 1000 + 100. Stopping at
  // 1150 comes before the tick due at 1200.
  timer->reset();
  timer->start();
  s.advance_to(1150);
  timer->stop();
  s.advance_to(2000);
  EXPECT_EQ(log, (Log{"tick1@1100"}));

  // A timer held by value cancels its ticks when it goes away.
  {
    // Started at 2000, it would tick first at 2050, but the block ends before time moves again.
    Timer local(50);
    local.scheduler = &s;
    local.on_tick = note("local");
    local.start();
  }
  s.advance_to(3000);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(SchedulerTest, NewTweenTakesOverOnlyItsOwnProperties) {
  auto obj = std::make_shared<Sprite>();
  s.tween(obj, 1, {.x = 100, .y = 200}, Ease::Linear, 0, note("first"));
  s.advance_to(500);
  EXPECT_DOUBLE_EQ(obj->x, 50);
  EXPECT_DOUBLE_EQ(obj->y, 100);
  // Takes x away from the first tween, which goes on with y and still completes at 1000.
  s.tween(obj, 1, {.x = -50}, Ease::Linear, 0, note("second"));
  s.advance_to(1000);
  EXPECT_DOUBLE_EQ(obj->x, 0);  // from 50 towards -50, halfway
  EXPECT_DOUBLE_EQ(obj->y, 200);
  s.advance_to(2000);
  EXPECT_DOUBLE_EQ(obj->x, -50);
  EXPECT_EQ(log, (Log{"first@1000", "second@1500"}));

  // A tween left with nothing to do is dropped without completing.
  log.clear();
  s.tween(obj, 1, {.alpha = 0}, Ease::Linear, 0, note("faded"));
  s.tween(obj, 1, {.alpha = 0.5}, Ease::Linear, 0, note("half"));
  s.advance_to(4000);
  EXPECT_EQ(log, (Log{"half@3000"}));
  EXPECT_DOUBLE_EQ(obj->alpha, 0.5);
}

TEST_F(SchedulerTest, DelayedTweenReadsStartValuesWhenItStartsAndLeavesEarlierOneAlone) {
  auto obj = std::make_shared<Sprite>();
  s.tween(obj, 0.5, {.alpha = 0}, Ease::Linear, 0, note("out"));
  // Starts at 1000, after the fade-out has ended at 500, so both may use alpha without one
  // displacing the other.
  s.tween(obj, 1, {.alpha = 1, .rotation = 90}, Ease::Linear, 1, note("in"));
  EXPECT_TRUE(s.is_tweening(obj.get()));
  s.advance_to(700);
  EXPECT_DOUBLE_EQ(obj->alpha, 0);
  obj->rotation = 30;  // moved before the delayed tween starts
  s.advance_to(1500);
  EXPECT_DOUBLE_EQ(obj->alpha, 0.5);
  // Halfway from 30 to 90. A start value read when the tween was created would be 0 and give 45
  // here.
  EXPECT_DOUBLE_EQ(obj->rotation, 60);
  s.advance_to(3000);
  EXPECT_EQ(log, (Log{"out@500", "in@2000"}));
  EXPECT_FALSE(s.is_tweening(obj.get()));
}

TEST_F(SchedulerTest, RemovedTargetKeepsTweeningDestroyedOneIsDropped) {
  auto parent = std::make_shared<Sprite>();
  auto removed = std::make_shared<Sprite>();
  auto destroyed = std::make_shared<Sprite>();
  parent->addChild(removed);
  parent->addChild(destroyed);
  s.tween(removed, 1, {.x = 10}, Ease::Linear, 0, note("removed"));
  s.tween(destroyed, 1, {.x = 10}, Ease::Linear, 0, note("destroyed"));
  s.advance_to(200);
  parent->removeChild(removed.get());
  parent->removeChild(destroyed.get());
  // The parent has just let go of this sprite, so this drops the last reference. The other sprite
  // is still held by the test, which is why its tween goes on.
  destroyed.reset();
  EXPECT_TRUE(s.has_running_tweens());
  s.advance_to(2000);
  EXPECT_EQ(log, (Log{"removed@1000"}));
  EXPECT_DOUBLE_EQ(removed->x, 10);
  EXPECT_FALSE(s.has_running_tweens());
  EXPECT_FALSE(s.next_due());
}

TEST_F(SchedulerTest, TweenEndIsADueItemInOrder) {
  auto obj = std::make_shared<Sprite>();
  s.tween(obj, 0.1, {.scaleX = 2}, Ease::QuadOut, 0,
          [&] { log.push_back("end scaleX=" + std::to_string(obj->scaleX) + "@" + std::to_string(int(s.now_ms()))); });
  s.delayed_call(0.1, note("call"));  // made later, same time: runs after the end
  CallHandle killed = s.tween(obj, 1, {.y = 5}, Ease::Linear, 0, note("killed"));
  EXPECT_TRUE(s.is_pending(killed));
  s.advance_to(50);
  // Drops both running tweens with their callbacks, so neither "killed" nor an end at 100 is
  // logged. The plain call due at 100 belongs to no target and stays.
  s.kill_tweens_of(obj.get());
  s.tween(obj, 0.1, {.scaleX = 2}, Ease::QuadOut, 0,
          [&] { log.push_back("end scaleX=" + std::to_string(obj->scaleX) + "@" + std::to_string(int(s.now_ms()))); });
  s.delayed_call(0.1, note("call"));
  s.advance_to(1000);
  // The new tween runs from 50 to 150 and its callback already sees scaleX at exactly 2: the final
  // value is written before the end is reported. The call due at 150 was made later, so it
  // follows.
  EXPECT_EQ(log, (Log{"call@100", "end scaleX=2.000000@150", "call@150"}));
  EXPECT_FALSE(s.is_pending(killed));
}

TEST_F(SchedulerTest, MotionThroughPointsAndTint) {
  auto obj = std::make_shared<Sprite>();
  TweenVars vars;
  // The path starts where the sprite is, at (0, 0), and the legs are 100 right, then 100 down.
  vars.bezierThrough = {{100, 0}, {100, 100}};
  vars.tint = TintTo{0xFF0000, 1};
  s.tween(obj, 1, vars);
  s.advance_to(500);  // the two legs are equally long: halfway is the middle point
  EXPECT_NEAR(obj->x, 100, 1e-9);
  EXPECT_NEAR(obj->y, 0, 1e-9);
  s.advance_to(1000);
  EXPECT_EQ(obj->x, 100);
  EXPECT_EQ(obj->y, 100);
  ColorTransform want = ColorTransform::tint(0xFF0000, 1);
  EXPECT_EQ(obj->colorTransform.redMultiplier, want.redMultiplier);
  EXPECT_EQ(obj->colorTransform.redOffset, want.redOffset);
  EXPECT_EQ(obj->colorTransform.greenOffset, want.greenOffset);
}

TEST_F(SchedulerTest, WidthGoesThroughTheScale) {
  auto obj = std::make_shared<Shape>();
  obj->graphics.beginFill(0xFFFFFF);
  obj->graphics.drawRect(0, 0, 50, 20);
  // The drawing is 50 wide at scale 1, so a width of 100 is reached by a scaleX of 2.
  s.tween(obj, 1, {.width = 100});
  s.advance_to(1000);
  EXPECT_DOUBLE_EQ(obj->width(), 100);
  EXPECT_DOUBLE_EQ(obj->scaleX, 2);
}

TEST(Ease, EndsAreExactAndShapesRight) {
  // Walks the enum by number up to BounceOut, so a new curve is covered only if it is declared
  // before that one.
  for (int i = 0; i <= static_cast<int>(Ease::BounceOut); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(apply_ease(e, 0), 0) << i;
    EXPECT_EQ(apply_ease(e, 1), 1) << i;
  }
  EXPECT_DOUBLE_EQ(apply_ease(Ease::QuadIn, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(apply_ease(Ease::CubicInOut, 0.5), 0.5);
  // The first half of the curve is 16t^5, which is 0.015625 at a quarter.
  EXPECT_DOUBLE_EQ(apply_ease(Ease::QuintInOut, 0.25), 16 * 0.25 * 0.25 * 0.25 * 0.25 * 0.25);
  // Second arc of the bounce: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
  EXPECT_DOUBLE_EQ(apply_ease(Ease::BounceOut, 0.5), 0.765625);
  EXPECT_GT(apply_ease(Ease::BackOut, 0.7), 1);     // overshoots
  EXPECT_GT(apply_ease(Ease::ElasticOut, 0.1), 1);  // overshoots
  EXPECT_NEAR(apply_ease(Ease::SineInOut, 0.5), 0.5, 1e-12);
}

TEST_F(SchedulerTest, TweenMadeLateAtItsStartRunsAsIfMadeOnTime) {
  auto on_time = std::make_shared<Sprite>();
  auto late = std::make_shared<Sprite>();
  // Taken at time 0, like the first tween's delay, so both tweens share a start at 200.
  const double start = s.start_after(0.2);
  s.tween(on_time, 0.5, {.y = -80}, Ease::QuadOut, 0.2, note("on time"));
  s.advance_to(450);
  s.tween_at(late, start, 0.5, {.y = -80}, Ease::QuadOut, note("late"));
  // Brings the values up to the present without moving the clock. At 450 both tweens are 250 of
  // 500 ms in, where QuadOut gives 0.75 and y is -60.
  s.sample_now();
  EXPECT_NE(late->y, 0);
  EXPECT_EQ(late->y, on_time->y);
  s.advance_to(1000);
  EXPECT_EQ(log, (Log{"on time@700", "late@700"}));
  EXPECT_EQ(late->y, -80);
}

TEST_F(SchedulerTest, CallMadeAgainAndAgainRunsOnceAtItsLastTime) {
  CallHandle h = 0;
  for (int i = 0; i < 1000; ++i) {
    // In the first pass h is 0, a handle no call here has been given.
    s.cancel(h);
    h = s.delayed_call(100, note("once"));
  }
  s.advance_to(100001);
  EXPECT_EQ(log, (Log{"once@100000"}));
  // The 999 cancelled calls must not be counted as pending either.
  EXPECT_EQ(s.pending_count(), 0u);
}

}  // namespace
