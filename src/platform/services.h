#pragma once
// The platform services the game sees, installed once by the launcher (desktop or headless).
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/lifecycle.h"
#include "platform/phone.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scheduler.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/symbols.h"

// Wall clock. The manual one reads a start date plus the scheduler's elapsed time.
class WallClock {
public:
  virtual ~WallClock() = default;
  virtual double now_ms() const = 0;
};

class ManualClock : public WallClock {
public:
  ManualClock(Scheduler& scheduler, double start_ms)
      : scheduler_(scheduler), start_ms_(start_ms - scheduler.now_ms()) {}
  double now_ms() const override { return start_ms_ + scheduler_.now_ms(); }
  void set(double wall_ms) { start_ms_ = wall_ms - scheduler_.now_ms(); }
  // Fires every timer, tween and delayed call that falls due, in time order.
  void advance(double ms) { scheduler_.advance_to(scheduler_.now_ms() + ms); }

private:
  Scheduler& scheduler_;
  double start_ms_;
};

class SystemClock : public WallClock {
public:
  double now_ms() const override;
};

struct Services {
  std::string data_dir;
  Scheduler scheduler;
  std::unique_ptr<WallClock> clock;
  RandomSource random;
  std::unique_ptr<Stores> stores;
  std::unique_ptr<AppFiles> files;
  Settings settings;
  RuntimeInfo runtime;
  Lifecycle lifecycle;
  std::unique_ptr<Http> http;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<SoundPlayer> sound;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<RatingDialog> rating;
  std::unique_ptr<SocialNetwork> social;
  Symbols symbols;
  std::shared_ptr<Stage> stage;
  ManualClock* manual_clock = nullptr;  // set in headless runs
};

// The installed services. Tests and the launcher call install_headless_services or their own.
Services& services();
// A fresh headless set: manual clock at `start_ms`, fake HTTP, simulated phone services,
// stores and files in `data_dir`, the catalogue from the asset folder.
Services& install_headless_services(const std::string& data_dir, double start_ms);
void reset_services();
// Installs a set a launcher built (after tearing down the old one); its parts may be filled in after.
Services& install_services(std::unique_ptr<Services> fresh);
// The desktop data folder: $XDG_DATA_HOME/videopoker, else ~/.local/share/videopoker.
std::string default_data_dir();

// Short forms used throughout the game.
inline Scheduler& scheduler() { return services().scheduler; }
inline CallHandle delayed_call(double seconds, std::function<void()> fn, std::weak_ptr<void> owner = {},
                               std::string tag = {}) {
  return services().scheduler.delayed_call(seconds, std::move(fn), std::move(owner), std::move(tag));
}
inline CallHandle tween(const DisplayPtr& target, double seconds, const TweenVars& vars, Ease ease = Ease::Linear,
                        double delay = 0, std::function<void()> on_complete = {}) {
  return services().scheduler.tween(target, seconds, vars, ease, delay, std::move(on_complete));
}
inline CallHandle tween(const DisplayPtr& target, double seconds, const TweenVars& vars, Ease ease, double delay,
                        std::weak_ptr<void> owner, std::function<void()> on_complete) {
  return services().scheduler.tween(target, seconds, vars, ease, delay, std::move(owner), std::move(on_complete));
}
inline void kill_tweens_of(const DisplayObject* target) { services().scheduler.kill_tweens_of(target); }
