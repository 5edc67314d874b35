// The timeline: delayed calls, repeating items and tween ends, run in (due time, creation) order.
#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/services.h"
#include "platform/tween_state.h"

namespace {

constexpr double min_period_ms = 1;  // a zero period would never let time move on
uint64_t next_handle = 1;

}  // namespace

CallHandle new_scheduler_handle() { return next_handle++; }

CallHandle Scheduler::delayed_call(double seconds, std::function<void()> fn, std::weak_ptr<void> owner,
                                   std::string tag) {
  double delay = seconds * 1000;
  if (!(delay > 0)) delay = 0;  // negative and NaN delays run at once
  CallHandle handle = new_scheduler_handle();
  bool owned = !is_empty_owner(owner);
  const void* key = owned ? owner.lock().get() : nullptr;
  auto [it, added] = calls_.emplace(
      handle, Call{now_ + delay, next_seq_++, 0, std::move(fn), std::move(owner), key, owned, std::move(tag)});
  queue_call(handle, it->second);
  return handle;
}

double Scheduler::repeat_period(double period_ms) {
  double period = period_ms >= min_period_ms ? period_ms : min_period_ms;  // NaN too
  if (std::isinf(period)) period = std::numeric_limits<double>::max();
  return period;
}

CallHandle Scheduler::every(double period_ms, std::function<void()> fn, std::weak_ptr<void> owner) {
  return every_from(now_ + repeat_period(period_ms), period_ms, std::move(fn), std::move(owner));
}

CallHandle Scheduler::every_from(double first_due_ms, double period_ms, std::function<void()> fn,
                                 std::weak_ptr<void> owner) {
  const double period = repeat_period(period_ms);
  const double due = std::isnan(first_due_ms) ? now_ + period : first_due_ms;
  CallHandle handle = new_scheduler_handle();
  bool owned = !is_empty_owner(owner);
  const void* key = owned ? owner.lock().get() : nullptr;
  auto [it, added] =
      calls_.emplace(handle, Call{due, next_seq_++, period, std::move(fn), std::move(owner), key, owned, {}});
  queue_call(handle, it->second);
  return handle;
}

void Scheduler::cancel(CallHandle handle) {
  if (calls_.erase(handle)) return;
  std::erase_if(tweens_,
                [handle](const std::shared_ptr<Tween>& tw) { return tw->handle == handle && (tw->dead = true); });
  tweens_changed_ = true;
}

// A null owner matches the calls made without one, but only for a given tag.
void Scheduler::cancel_calls(const void* owner, const std::string& tag) {
  if (!owner && tag.empty()) return;
  std::erase_if(calls_, [&](const auto& entry) {
    const Call& c = entry.second;
    return c.owner_key == owner && (tag.empty() || c.tag == tag);
  });
}

bool Scheduler::is_pending(CallHandle handle) const {
  auto it = calls_.find(handle);
  if (it != calls_.end()) return !(it->second.has_owner && it->second.owner.expired());
  for (const auto& tw : tweens_)
    if (tw->handle == handle) return !tw->dead && !tw->target.expired();
  return false;
}

std::optional<double> Scheduler::next_due() const {
  std::optional<double> best;
  auto consider = [&best](double due) {
    if (!best || due < *best) best = due;
  };
  for (const auto& [handle, c] : calls_)
    if (!(c.has_owner && c.owner.expired())) consider(c.due);
  for (const auto& tw : tweens_)
    if (!tw->dead && !tw->target.expired()) consider(tw->started ? tw->end_ms : tw->start_ms);
  return best;
}

size_t Scheduler::pending_count() const {
  size_t n = 0;
  for (const auto& [handle, c] : calls_)
    if (!(c.has_owner && c.owner.expired())) ++n;
  for (const auto& tw : tweens_)
    if (!tw->dead && !tw->target.expired()) ++n;
  return n;
}

void Scheduler::finish_callback() {
  if (!after_callback) return;
  auto hook = after_callback;  // the hook may replace itself
  hook();
}

void Scheduler::queue_call(CallHandle handle, const Call& c) {
  queue_.push_back(Due{c.due, c.seq, handle, nullptr});
  std::push_heap(queue_.begin(), queue_.end(), [](const Due& a, const Due& b) { return a.later_than(b); });
}

void Scheduler::queue_tween(const std::shared_ptr<Tween>& tw) {
  queue_.push_back(Due{tw->started ? tw->end_ms : tw->start_ms, tw->seq, 0, tw});
  std::push_heap(queue_.begin(), queue_.end(), [](const Due& a, const Due& b) { return a.later_than(b); });
}

bool Scheduler::is_current(const Due& entry) {
  if (entry.tween) {
    const Tween& t = *entry.tween;
    return !t.dead && entry.due == (t.started ? t.end_ms : t.start_ms);
  }
  auto it = calls_.find(entry.call);
  if (it == calls_.end() || it->second.seq != entry.seq) return false;
  if (it->second.has_owner && it->second.owner.expired()) {
    calls_.erase(it);  // its owner is gone: never runs
    return false;
  }
  return true;
}

// Stale entries (cancelled calls, overwritten tweens) wait in the queue until they come up; when
// they far outnumber the live ones the queue is built again from what is live.
void Scheduler::compact_queue() {
  if (queue_.size() < 64 || queue_.size() < 4 * (calls_.size() + tweens_.size())) return;
  std::erase_if(queue_, [this](const Due& e) { return !is_current(e); });
  std::make_heap(queue_.begin(), queue_.end(), [](const Due& a, const Due& b) { return a.later_than(b); });
}

void Scheduler::advance_to(double target_ms) {
  if (std::isnan(target_ms)) return;
  const auto later = [](const Due& a, const Due& b) { return a.later_than(b); };
  for (;;) {
    // The earliest due item: a call, a tween start or a tween end.
    compact_queue();
    while (!queue_.empty() && !is_current(queue_.front())) {
      std::pop_heap(queue_.begin(), queue_.end(), later);
      queue_.pop_back();
    }
    if (queue_.empty() || queue_.front().due > target_ms) break;
    std::pop_heap(queue_.begin(), queue_.end(), later);
    Due next = std::move(queue_.back());
    queue_.pop_back();

    // A callback may advance the clock itself; time never runs backwards.
    if (next.due > now_) now_ = next.due;
    if (!next.tween) {
      auto it = calls_.find(next.call);
      Call& c = it->second;
      std::shared_ptr<void> keep_owner = c.owner.lock();  // alive for the length of its call
      std::function<void()> fn;
      if (c.period > 0 && c.due + c.period > c.due) {
        // Rescheduled first, so the call may cancel itself.
        fn = c.fn;
        c.due += c.period;
        c.seq = next_seq_++;
        queue_call(next.call, c);
      } else {
        fn = std::move(c.fn);
        calls_.erase(it);
      }
      sample_tweens();
      if (fn) fn();
      finish_callback();
    } else if (!next.tween->started) {
      sample_tweens();  // starts it (and any other due to start now)
    } else {
      std::shared_ptr<Tween> tw = std::move(next.tween);
      sample_tweens();         // its final values
      if (tw->dead) continue;  // its target went away meanwhile
      tw->dead = true;         // done: its entries are stale from now on
      std::erase_if(tweens_, [&tw](const std::shared_ptr<Tween>& t) { return t == tw; });
      tweens_changed_ = true;
      auto done = std::move(tw->on_complete);
      tw.reset();
      if (done) done();
      finish_callback();
    }
  }
  if (target_ms > now_) now_ = target_ms;
  sample_tweens();
}

// Timer

Timer::~Timer() { stop(); }

namespace {
Scheduler& timeline_of(Scheduler* chosen) { return chosen ? *chosen : services().scheduler; }
}  // namespace

void Timer::start() {
  if (handle_ != 0) return;
  handle_ = timeline_of(scheduler).every(
      delay, [this] { tick(); }, weak_from_this());
}

void Timer::stop() {
  if (handle_ == 0) return;
  timeline_of(scheduler).cancel(handle_);
  handle_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::tick() {
  auto keep = weak_from_this().lock();  // a shared timer stays alive through its own callbacks
  CallHandle ticking = handle_;
  ++count_;
  if (on_tick) on_tick();
  // Completes unless the tick handler stopped or restarted it.
  if (handle_ == ticking && repeatCount > 0 && count_ >= repeatCount) {
    stop();
    if (on_complete) on_complete();
  }
}
