#pragma once
// The state of one running tween, shared by the scheduler's time loop and the tween code.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/scheduler.h"

// Handles are unique across every scheduler, so a stale handle never cancels a stranger's call.
CallHandle new_scheduler_handle();

struct Scheduler::Tween {
  enum Prop { X, Y, ScaleX, ScaleY, Alpha, Rotation, Width, Height, Tint, Count };

  CallHandle handle = 0;
  uint64_t seq = 0;  // creation order: ties between equal end times
  std::weak_ptr<DisplayObject> target;
  const DisplayObject* key = nullptr;
  double start_ms = 0, duration_ms = 0, end_ms = 0;
  Ease ease = Ease::Linear;
  bool started = false;
  bool dead = false;       // target gone or every property overwritten: dropped without completing
  bool had_props = false;  // a tween without properties (a timed on_complete) is never overwritten
  std::array<bool, Count> active{};
  std::array<double, Count> from{}, to{};
  std::array<double, 6> tint_from{};  // red, green, blue multipliers, then offsets
  ColorTransform tint_to;
  std::vector<std::pair<double, double>> path;  // start point first once started
  std::vector<double> path_length;              // cumulative chord length at each point
  std::function<void()> on_complete;

  bool has_props() const;
  bool same_target(const Tween& other) const;
  // Reads the start values and takes its properties away from the running tweens of the target.
  void start(DisplayObject& object, std::vector<std::shared_ptr<Tween>>& all);
  void apply(DisplayObject& object, double now) const;
  std::pair<double, double> path_point(double e) const;
};
