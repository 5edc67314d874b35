// The timeline: delayed calls, repeating items and tween ends, run in (due time, creation) order.
#include "platform/scheduler.h"

#include <cmath>
#include <limits>

#include "platform/services.h"
#include "platform/tween_state.h"

namespace {

constexpr double min_period_ms = 1;  // a zero period would never let time move on
uint64_t next_handle = 1;

bool has_control_block(const std::weak_ptr<void>& owner) {
  const std::weak_ptr<void> none;
  return owner.owner_before(none) || none.owner_before(owner);
}

bool earlier(double due, uint64_t seq, double best_due, uint64_t best_seq) {
  return due < best_due || (due == best_due && seq < best_seq);
}

}  // namespace

CallHandle new_scheduler_handle() { return next_handle++; }

CallHandle Scheduler::delayed_call(double seconds, std::function<void()> fn, std::weak_ptr<void> owner,
                                   std::string tag) {
  double delay = seconds * 1000;
  if (!(delay > 0)) delay = 0;  // negative and NaN delays run at once
  CallHandle handle = new_scheduler_handle();
  bool owned = has_control_block(owner);
  const void* key = owned ? owner.lock().get() : nullptr;
  calls_.emplace(handle,
                 Call{now_ + delay, next_seq_++, 0, std::move(fn), std::move(owner), key, owned, std::move(tag)});
  return handle;
}

CallHandle Scheduler::every(double period_ms, std::function<void()> fn, std::weak_ptr<void> owner) {
  double period = period_ms >= min_period_ms ? period_ms : min_period_ms;  // NaN too
  if (std::isinf(period)) period = std::numeric_limits<double>::max();
  CallHandle handle = new_scheduler_handle();
  bool owned = has_control_block(owner);
  const void* key = owned ? owner.lock().get() : nullptr;
  calls_.emplace(handle, Call{now_ + period, next_seq_++, period, std::move(fn), std::move(owner), key, owned, {}});
  return handle;
}

void Scheduler::cancel(CallHandle handle) {
  if (calls_.erase(handle)) return;
  std::erase_if(tweens_, [handle](const std::shared_ptr<Tween>& tw) { return tw->handle == handle; });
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

void Scheduler::advance_to(double target_ms) {
  if (std::isnan(target_ms)) return;
  for (;;) {
    // The earliest due item: a call, a tween start or a tween end.
    double best_due = std::numeric_limits<double>::infinity();
    uint64_t best_seq = std::numeric_limits<uint64_t>::max();
    CallHandle call = 0;
    std::shared_ptr<Tween> tw;
    for (auto it = calls_.begin(); it != calls_.end();) {
      const Call& c = it->second;
      if (c.has_owner && c.owner.expired()) {
        it = calls_.erase(it);  // its owner is gone: never runs
        continue;
      }
      if (c.due <= target_ms && earlier(c.due, c.seq, best_due, best_seq)) {
        best_due = c.due, best_seq = c.seq, call = it->first;
      }
      ++it;
    }
    for (const auto& t : tweens_) {
      if (t->dead) continue;
      double due = t->started ? t->end_ms : t->start_ms;
      if (due <= target_ms && earlier(due, t->seq, best_due, best_seq)) {
        best_due = due, best_seq = t->seq, call = 0, tw = t;
      }
    }
    if (call == 0 && !tw) break;

    // A callback may advance the clock itself; time never runs backwards.
    if (best_due > now_) now_ = best_due;
    if (call != 0) {
      auto it = calls_.find(call);
      Call& c = it->second;
      std::shared_ptr<void> keep_owner = c.owner.lock();  // alive for the length of its call
      std::function<void()> fn;
      if (c.period > 0 && c.due + c.period > c.due) {
        // Rescheduled first, so the call may cancel itself.
        fn = c.fn;
        c.due += c.period;
        c.seq = next_seq_++;
      } else {
        fn = std::move(c.fn);
        calls_.erase(it);
      }
      sample_tweens();
      if (fn) fn();
      finish_callback();
    } else if (!tw->started) {
      sample_tweens();  // starts it (and any other due to start now)
    } else {
      sample_tweens();         // its final values
      if (tw->dead) continue;  // its target went away meanwhile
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
