// Tweens: eases, start values, property overwrite, sampling and motion through points.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scheduler.h"
#include "platform/tween_state.h"

namespace {

constexpr double pi = std::numbers::pi;

// Four parabola pieces of equal curvature, each shifted so that it starts at the height where the
// one before ended. At t = 1/2.75 the first piece gives 1; the second gives 7.5625 * (0.5/2.75)^2
// + 0.75, which is also 1. The added constants are the low points of the later bounces, so
// changing n, d or one offset alone opens a jump in the curve.
double bounce_out(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// In-out from the in-curve t^n: the first half speeds up, the second mirrors it.
double in_out_power(double t, int n) {
  // Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
  // 0.25 / 2 = 0.875, the mirror image.
  return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// The weighted form gives exactly b at e = 1 for finite values, where a + (b - a) * e could be off
// by a rounding error. e may lie above 1 for eases that overshoot, and the result then passes b.
double lerp(double a, double b, double e) { return a * (1 - e) + b * e; }

bool finite(const std::optional<double>& v) { return v && std::isfinite(*v); }

}  // namespace

// Maps linear progress to eased progress. Both ends are pinned before the switch, so a finished
// tween lands on its target whatever the curve does there: the elastic formula at t = 1 would give
// about 1.0005.
double apply_ease(Ease ease, double t) {
  if (!(t > 0)) return 0;  // NaN too
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return 1 - (1 - t) * (1 - t);
    case Ease::QuadInOut:
      return in_out_power(t, 2);
    case Ease::CubicIn:
      return t * t * t;
    case Ease::CubicOut:
      return 1 - std::pow(1 - t, 3);
    case Ease::CubicInOut:
      return in_out_power(t, 3);
    case Ease::QuartIn:
      return std::pow(t, 4);
    case Ease::QuartOut:
      return 1 - std::pow(1 - t, 4);
    case Ease::QuartInOut:
      return in_out_power(t, 4);
    case Ease::QuintIn:
      return std::pow(t, 5);
    case Ease::QuintOut:
      return 1 - std::pow(1 - t, 5);
    case Ease::QuintInOut:
      return in_out_power(t, 5);
    case Ease::SineIn:
      return 1 - std::cos(t * pi / 2);
    case Ease::SineOut:
      return std::sin(t * pi / 2);
    case Ease::SineInOut:
      return -(std::cos(pi * t) - 1) / 2;
    // Overshoots before settling: the curve peaks near 1.1 at about t = 0.58, so a move from 0 to
    // 100 runs to about 110 and comes back.
    case Ease::BackOut: {
      const double s = 1.70158;
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::ElasticOut: {
      // The quarter-period shift makes the sine start at -1, so the curve starts at 0.
      const double period = 0.3, s = period / 4;  // amplitude 1
      return std::pow(2, -10 * t) * std::sin((t - s) * (2 * pi) / period) + 1;
    }
    case Ease::BounceOut:
      return bounce_out(t);
  }
  return t;
}

bool Scheduler::Tween::has_props() const {
  return std::any_of(active.begin(), active.end(), [](bool a) { return a; });
}

// Compares ownership rather than addresses, which still works once a target has been destroyed;
// two expired pointers would both lock to null and look alike.
bool Scheduler::Tween::same_target(const Tween& other) const {
  return !target.owner_before(other.target) && !other.target.owner_before(target);
}

// Runs once per tween: from tween_at when it is already due, otherwise from sample_tweens. A
// delayed tween therefore leaves from the values its target has when the delay ends, not from
// those at the time of the call.
void Scheduler::Tween::start(DisplayObject& object, std::vector<std::shared_ptr<Tween>>& all) {
  started = true;
  from[X] = object.x;
  from[Y] = object.y;
  from[ScaleX] = object.scaleX;
  from[ScaleY] = object.scaleY;
  from[Alpha] = object.alpha;
  from[Rotation] = object.rotation;
  if (active[Width]) from[Width] = object.width();
  if (active[Height]) from[Height] = object.height();
  if (active[Tint]) {
    const ColorTransform& c = object.colorTransform;
    // The order here must match the tint_from indices used in apply.
    tint_from = {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.redOffset, c.greenOffset, c.blueOffset};
  }
  if (!path.empty()) {
    // The object's position becomes the path's first point, so a second run would add another.
    // From (0,0) through (3,4) and (3,10) the cumulative lengths are 0, 5 and 11.
    path.insert(path.begin(), {object.x, object.y});
    path_length.assign(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i)
      path_length[i] =
          path_length[i - 1] + std::hypot(path[i].first - path[i - 1].first, path[i].second - path[i - 1].second);
  }
  // The newest start wins: running tweens of the same target lose these properties.
  for (auto& other : all) {
    // Tweens still waiting for their delay keep their properties; they take them over when they
    // start themselves.
    if (other.get() == this || !other->started || other->dead || !same_target(*other)) continue;
    for (int p = 0; p < Count; ++p)
      if (active[p]) other->active[p] = false;
    // A running tween of x and alpha that meets a new tween of x goes on with alpha alone; once
    // alpha is taken as well it is dead. It is only marked here, because sample_tweens may be
    // walking the same vector.
    if (other->had_props && !other->has_props()) other->dead = true;
  }
}

// Catmull-Rom through the points, time shared by chord length, ending exactly on the last one.
std::pair<double, double> Scheduler::Tween::path_point(double e) const {
  const size_t n = path.size();
  const double total = path_length.back();
  // An ease that overshoots past 1 stays on the last point, so motion along a path never runs
  // beyond its end. A total of 0 means that the points coincide.
  if (e >= 1 || total <= 0) return path.back();
  if (e <= 0) return path.front();
  const double at = e * total;
  // Finds the segment holding the distance, stopping at the last one so that i + 1 stays in range.
  // With lengths 0, 5, 11 and e = 0.5 the distance is 5.5, so i = 1 and u = 0.5 / 6, about 0.08.
  size_t i = 0;
  while (i + 2 < n && path_length[i + 1] < at) ++i;
  const double seg = path_length[i + 1] - path_length[i];
  // A repeated point makes a segment of length 0; taking its end avoids dividing by zero.
  const double u = seg > 0 ? (at - path_length[i]) / seg : 1;
  auto p1 = path[i], p2 = path[i + 1];
  // The curve needs a neighbour on each side, so at either end of the path the missing one is the
  // inner point mirrored through the end point.
  std::pair<double, double> p0 =
      i > 0 ? path[i - 1] : std::make_pair(2 * p1.first - p2.first, 2 * p1.second - p2.second);
  std::pair<double, double> p3 =
      i + 2 < n ? path[i + 2] : std::make_pair(2 * p2.first - p1.first, 2 * p2.second - p1.second);
  // Gives b at u = 0 and c at u = 1, which is why the motion passes through the given points.
  auto cr = [u](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (-a + 3 * b - 3 * c + d) * u * u * u);
  };
  return {cr(p0.first, p1.first, p2.first, p3.first), cr(p0.second, p1.second, p2.second, p3.second)};
}

void Scheduler::Tween::apply(DisplayObject& object, double now) const {
  // The end test comes first, so a zero duration never reaches the division. Starting at 1000 with
  // a duration of 500, a time of 1250 gives p = 0.5, which QuadOut turns into e = 0.75.
  double p = now >= end_ms ? 1 : std::clamp((now - start_ms) / duration_ms, 0.0, 1.0);
  double e = apply_ease(ease, p);
  auto value = [&](int prop) { return lerp(from[prop], to[prop], e); };
  if (!path.empty()) {
    auto [px, py] = path_point(e);
    if (active[X]) object.x = px;
    if (active[Y]) object.y = py;
  } else {
    if (active[X]) object.x = value(X);
    if (active[Y]) object.y = value(Y);
  }
  if (active[ScaleX]) object.scaleX = value(ScaleX);
  if (active[ScaleY]) object.scaleY = value(ScaleY);
  if (active[Rotation]) object.rotation = value(Rotation);
  if (active[Alpha]) object.alpha = value(Alpha);
  if (active[Width]) object.width(value(Width));
  if (active[Height]) object.height(value(Height));
  if (active[Tint]) {
    // Colour channels only; the alpha part of the transform is left to the alpha property.
    ColorTransform& c = object.colorTransform;
    c.redMultiplier = lerp(tint_from[0], tint_to.redMultiplier, e);
    c.greenMultiplier = lerp(tint_from[1], tint_to.greenMultiplier, e);
    c.blueMultiplier = lerp(tint_from[2], tint_to.blueMultiplier, e);
    c.redOffset = lerp(tint_from[3], tint_to.redOffset, e);
    c.greenOffset = lerp(tint_from[4], tint_to.greenOffset, e);
    c.blueOffset = lerp(tint_from[5], tint_to.blueOffset, e);
  }
}

CallHandle Scheduler::tween(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenVars& vars,
                            Ease ease, double delay, std::weak_ptr<void> owner, std::function<void()> on_complete) {
  // The wrapper holds the owner weakly, so a pending tween doesn't keep it alive; if the owner is
  // gone by the end, the tween still runs but the callback is skipped. An empty weak_ptr also
  // reports expired, so a callback without an owner must stay unwrapped or it would never run.
  if (on_complete && !is_empty_owner(owner))
    on_complete = [owner = std::move(owner), fn = std::move(on_complete)] {
      if (!owner.expired()) fn();
    };
  return tween(target, seconds, vars, ease, delay, std::move(on_complete));
}

// Turns a delay in seconds into a time on the scheduler's clock: 0.5 at 2000 gives 2500. A
// negative, NaN or infinite delay means now.
double Scheduler::start_after(double delay) const {
  double wait = delay * 1000;
  return now_ + (wait > 0 && std::isfinite(wait) ? wait : 0);
}

CallHandle Scheduler::tween(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenVars& vars,
                            Ease ease, double delay, std::function<void()> on_complete) {
  return tween_at(target, start_after(delay), seconds, vars, ease, std::move(on_complete));
}

// The other overloads end here. A start time already past is accepted: the tween reads its start
// values now but is sampled part-way, so one of 0.5 seconds that began 200 ms ago shows progress
// 0.4.
CallHandle Scheduler::tween_at(const std::shared_ptr<DisplayObject>& target, double start_ms, double seconds,
                               const TweenVars& vars, Ease ease, std::function<void()> on_complete) {
  if (!target || !std::isfinite(start_ms)) return 0;
  auto tw = std::make_shared<Tween>();
  tw->handle = new_scheduler_handle();
  tw->seq = next_seq_++;
  tw->target = target;
  tw->key = target.get();
  tw->ease = ease;
  double duration = seconds * 1000;
  // A negative, NaN or infinite duration becomes 0, which makes the tween set its end values as
  // soon as it starts.
  tw->duration_ms = duration > 0 && std::isfinite(duration) ? duration : 0;
  tw->start_ms = start_ms;
  tw->end_ms = tw->start_ms + tw->duration_ms;
  tw->on_complete = std::move(on_complete);

  auto set = [&](Tween::Prop p, const std::optional<double>& v) {
    if (!finite(v)) return;
    tw->active[p] = true;
    tw->to[p] = *v;
  };
  // Points with a non-finite coordinate are dropped. If one or more remain they replace vars.x and
  // vars.y, which are then not read.
  for (const auto& point : vars.bezierThrough)
    if (std::isfinite(point.first) && std::isfinite(point.second)) tw->path.push_back(point);
  if (!tw->path.empty()) {
    // The path drives x and y; it ends on its last point.
    tw->active[Tween::X] = tw->active[Tween::Y] = true;
    tw->to[Tween::X] = tw->path.back().first;
    tw->to[Tween::Y] = tw->path.back().second;
  } else {
    set(Tween::X, vars.x);
    set(Tween::Y, vars.y);
  }
  set(Tween::ScaleX, vars.scaleX);
  set(Tween::ScaleY, vars.scaleY);
  set(Tween::Alpha, vars.alpha);
  set(Tween::Rotation, vars.rotation);
  set(Tween::Width, vars.width);
  set(Tween::Height, vars.height);
  if (vars.tint && std::isfinite(vars.tint->amount)) {
    tw->active[Tween::Tint] = true;
    tw->tint_to = ColorTransform::tint(vars.tint->color & 0xFFFFFF, std::clamp(vars.tint->amount, 0.0, 1.0));
  }
  // Recorded before start can take properties away, so that a tween stripped of them can be told
  // from one that never had one.
  tw->had_props = tw->has_props();

  tweens_.push_back(tw);
  tweens_changed_ = true;
  // A due tween starts within the call, so older running tweens of the same target lose the shared
  // properties at once rather than at the next sample.
  if (tw->start_ms <= now_) {
    tw->start(*target, tweens_);
    if (tw->duration_ms == 0) tw->apply(*target, now_);  // a zero-length tween sets its values at once
  }
  queue_tween(tw);
  return tw->handle;
}

// Starts the tweens whose delay is over and applies every running tween at the current time.
// Tweens whose target was destroyed are dropped without completing.
void Scheduler::sample_tweens() {
  // With the clock unmoved, a pass is still needed after a tween was added or killed.
  if (!tweens_changed_ && now_ == sampled_at_) return;
  sampled_at_ = now_;
  tweens_changed_ = false;
  // An index and a copied pointer stay valid if the vector grows during the pass; iterators would
  // not.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto tw = tweens_[i];
    if (tw->dead) continue;
    auto object = tw->target.lock();
    if (!object) {
      tw->dead = true;
      continue;
    }
    if (!tw->started) {
      if (tw->start_ms > now_) continue;
      // When two tweens of one target fall due in the same pass, the later entry reads its start
      // values after the earlier one was applied, then takes the properties they share.
      tw->start(*object, tweens_);
      queue_tween(tw);
    }
    tw->apply(*object, now_);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tw) { return tw->dead; });
}

void Scheduler::kill_tweens_of(const DisplayObject* target) {
  if (!target) return;
  // The assignment inside the test marks the tween dead as it is erased, for anyone else still
  // holding it. Delayed tweens go too, and on_complete is not called here.
  std::erase_if(tweens_, [target](const std::shared_ptr<Tween>& tw) { return tw->key == target && (tw->dead = true); });
  tweens_changed_ = true;
}

// A target counts as tweening once a tween of it has started (a delayed one waits).
bool Scheduler::is_tweening(const DisplayObject* target) const {
  // The key is a bare address that a later object may reuse, so the tween's own target must still
  // be alive for a match to count.
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<Tween>& tw) {
    return tw->key == target && tw->started && !tw->dead && !tw->target.expired();
  });
}

bool Scheduler::has_running_tweens() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tw) {
    return tw->started && !tw->dead && !tw->target.expired();
  });
}
