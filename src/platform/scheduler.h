#pragma once
// One timeline for every timer, delayed call and tween, advanced by the clock.
// Everything due is run in time order (equal due times first-in first-out) at its own
// due time; after each callback the pending screen set-ups run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class DisplayObject;

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineIn,
  SineOut,
  SineInOut,
  BackOut,
  ElasticOut,
  BounceOut,
};
double apply_ease(Ease ease, double t);

struct TintTo {
  uint32_t color = 0;  // 0xRRGGBB
  double amount = 0;   // 0 none .. 1 full colour
};

// Default initialisers let callers write {.x = 10, .alpha = 0} without -Wextra warnings.
struct TweenVars {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{}, width{}, height{};
  std::optional<TintTo> tint{};
  // Motion through these points (a smooth curve through each, ending at the last).
  std::vector<std::pair<double, double>> bezierThrough{};
};

using CallHandle = uint64_t;

// True for a weak owner that was never given (default-made), as against one whose owner has
// died: calls, tweens and listeners without an owner run; those of a dead owner do not.
inline bool is_empty_owner(const std::weak_ptr<void>& owner) {
  const std::weak_ptr<void> none;
  return !owner.owner_before(none) && !none.owner_before(owner);
}

class Scheduler {
public:
  double now_ms() const { return now_; }
  // Runs everything due up to `target_ms` in order, each at its own due time.
  void advance_to(double target_ms);
  // Time of the next due item (timer, delayed call, tween end), or nullopt.
  std::optional<double> next_due() const;
  bool has_running_tweens() const;
  // Delayed calls, repeating items and tweens still to run (those of a vanished owner or target
  // not counted).
  size_t pending_count() const;

  // Delayed calls. An owner that has been destroyed cancels the call; a tag lets
  // callers cancel "the pending call to X".
  CallHandle delayed_call(double seconds, std::function<void()> fn, std::weak_ptr<void> owner = {},
                          std::string tag = {});
  void cancel(CallHandle handle);
  void cancel_calls(const void* owner, const std::string& tag = {});  // empty tag: all of owner
  bool is_pending(CallHandle handle) const;

  // Tweens. A new tween of a target overwrites the running tweens' same properties. The
  // completion runs only while `owner` lives (always, when no owner is given).
  CallHandle tween(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenVars& vars,
                   Ease ease = Ease::Linear, double delay = 0, std::function<void()> on_complete = {});
  CallHandle tween(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenVars& vars, Ease ease,
                   double delay, std::weak_ptr<void> owner, std::function<void()> on_complete);
  // A tween that starts at `start_ms` on this timeline, which may have passed already: one
  // built late (an effect made only once something looks at it) runs as if made on time.
  CallHandle tween_at(const std::shared_ptr<DisplayObject>& target, double start_ms, double seconds,
                      const TweenVars& vars, Ease ease = Ease::Linear, std::function<void()> on_complete = {});
  // When a tween of `delay` seconds made now would start.
  double start_after(double delay) const;
  // Applies every running tween at the current time (after tweens were made late).
  void sample_now() { sample_tweens(); }
  void kill_tweens_of(const DisplayObject* target);
  bool is_tweening(const DisplayObject* target) const;

  // Low-level repeating item used by Timer and self-playing clips.
  CallHandle every(double period_ms, std::function<void()> fn, std::weak_ptr<void> owner = {});
  // The same, first due at `first_due_ms` (a clip built late keeps the ticks it would have had).
  CallHandle every_from(double first_due_ms, double period_ms, std::function<void()> fn,
                        std::weak_ptr<void> owner = {});
  // The period a repeating item asked for `period_ms` runs at.
  static double repeat_period(double period_ms);

  // Hook run after each callback (the display runtime drains its set-up queue here).
  std::function<void()> after_callback;

private:
  struct Call {
    double due;
    uint64_t seq;
    double period;  // 0: once
    std::function<void()> fn;
    std::weak_ptr<void> owner;
    const void* owner_key;
    bool has_owner;
    std::string tag;
  };
  struct Tween;
  // An entry of the due-time queue: a call (tween null) or a tween's start or end. Entries are
  // never updated in place: a rescheduled call or a started tween gets a new entry, and the
  // old one is recognised as stale when it comes up.
  struct Due {
    double due;
    uint64_t seq;
    CallHandle call;
    std::shared_ptr<Tween> tween;
    bool later_than(const Due& other) const { return due > other.due || (due == other.due && seq > other.seq); }
  };
  void sample_tweens();
  void finish_callback();
  void queue_call(CallHandle handle, const Call& c);
  void queue_tween(const std::shared_ptr<Tween>& tw);
  bool is_current(const Due& entry);  // drops calls of a vanished owner on the way
  void compact_queue();
  double now_ = 0;
  uint64_t next_seq_ = 1;
  std::unordered_map<CallHandle, Call> calls_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<Due> queue_;  // a heap, earliest (due, seq) on top
  // Sampling again at the same time with the same tweens changes nothing: many callbacks due
  // at one moment (self-playing clips started together) share one sample.
  double sampled_at_ = -1;
  bool tweens_changed_ = true;
};

// Repeating timer with a period in ms and an optional repeat count (0: forever).
class Timer : public std::enable_shared_from_this<Timer> {
public:
  Timer(double delay_ms, int repeat_count = 0) : delay(delay_ms), repeatCount(repeat_count) {}
  ~Timer();
  void start();
  void stop();
  void reset();  // stop and clear the count
  bool running() const { return handle_ != 0; }
  int currentCount() const { return count_; }

  double delay;
  int repeatCount;
  Scheduler* scheduler = nullptr;  // the timeline it runs on (set before start); null: services().scheduler
  std::function<void()> on_tick;
  std::function<void()> on_complete;

private:
  void tick();
  CallHandle handle_ = 0;
  int count_ = 0;
};
