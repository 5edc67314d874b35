#include <cmath>

#include "platform/display.h"
#include "platform/services.h"

MovieClip::MovieClip() = default;

MovieClip::~MovieClip() = default;

void MovieClip::set_frames(std::vector<DisplayPtr> layers) {
  for (const DisplayPtr& old : frames_)
    if (old && old->parent() == this) removeChild(old.get());
  frames_ = std::move(layers);
  for (const DisplayPtr& layer : frames_)
    if (layer) layer->name.clear();
  current_ = std::clamp(current_, 1, totalFrames());
  show_frame();
  if (playing_) play();
}

void MovieClip::show_frame() {
  DisplayPtr want = current_ - 1 < static_cast<int>(frames_.size()) ? frames_[current_ - 1] : nullptr;
  for (const DisplayPtr& layer : frames_)
    if (layer && layer != want && layer->parent() == this) removeChild(layer.get());
  if (want && getChildAt(0) != want.get()) addChildAt(want, 0);
}

void MovieClip::gotoAndStop(int frame) {
  stop();
  current_ = std::clamp(frame, 1, totalFrames());
  show_frame();
}

void MovieClip::gotoAndPlay(int frame) {
  current_ = std::clamp(frame, 1, totalFrames());
  show_frame();
  play();
}

void MovieClip::stop() {
  playing_ = false;
  if (play_handle_ != 0) services().scheduler.cancel(play_handle_);
  play_handle_ = 0;
}

// A clip of one frame is marked playing but needs no ticks until it gets more frames; one
// not yet owned by a shared_ptr (built in its constructor) starts ticking when added.
void MovieClip::play() {
  if (playing_ && play_handle_ != 0) return;
  playing_ = true;
  if (!ticks()) return;
  const double period = Scheduler::repeat_period(1000.0 / frameRate);
  tick_from(services().scheduler.now_ms() + period, period);
}

void MovieClip::play_since(int frame, double since_ms) {
  if (!std::isfinite(since_ms)) return gotoAndPlay(frame);
  stop();
  current_ = std::clamp(frame, 1, totalFrames());
  playing_ = true;
  if (ticks()) {
    // The ticks due by now, each at the time the timeline would have run it.
    const double period = Scheduler::repeat_period(1000.0 / frameRate);
    const double now = services().scheduler.now_ms();
    double due = since_ms + period;
    while (due <= now && playing_) {
      if (!step_frame()) playing_ = false;
      if (!(due + period > due)) playing_ = false;  // a period too long to repeat runs once
      due += period;
    }
    if (playing_) tick_from(due, period);
  }
  show_frame();
}

bool MovieClip::ticks() const {
  return totalFrames() >= 2 && frameRate > 0 && std::isfinite(frameRate) && !weak_from_this().expired();
}

// The playing call holds this clip weakly, so a destroyed clip simply stops ticking.
void MovieClip::tick_from(double due_ms, double period_ms) {
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  play_handle_ = services().scheduler.every_from(
      due_ms, period_ms,
      [weak] {
        if (auto self = weak.lock()) static_cast<MovieClip*>(self.get())->next_frame_tick();
      },
      weak);
}

bool MovieClip::step_frame() {
  if (current_ < totalFrames()) {
    ++current_;
  } else if (loop) {
    current_ = 1;
  } else {
    return false;
  }
  return true;
}

void MovieClip::next_frame_tick() {
  if (!step_frame()) {
    stop();
    return;
  }
  show_frame();
}
