#include <cmath>

#include "platform/display.h"
#include "platform/services.h"

MovieClip::MovieClip() = default;

// The playing call holds this clip weakly, so a destroyed clip simply stops ticking.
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
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  if (totalFrames() < 2 || !(frameRate > 0) || !std::isfinite(frameRate) || weak.expired()) return;
  play_handle_ = services().scheduler.every(
      1000.0 / frameRate,
      [weak] {
        if (auto self = weak.lock()) static_cast<MovieClip*>(self.get())->next_frame_tick();
      },
      weak);
}

void MovieClip::next_frame_tick() {
  if (current_ < totalFrames()) {
    ++current_;
  } else if (loop) {
    current_ = 1;
  } else {
    stop();
    return;
  }
  show_frame();
}
