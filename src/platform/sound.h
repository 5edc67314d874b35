#pragma once
// Sound playback: one-shot effects by name, and music restarted by its completion callback.
// Headless playback only records what was asked.
#include <functional>
#include <string>
#include <vector>

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  virtual void play_effect(const std::string& name) { played_.push_back(name); }
  // `on_complete` runs on the game thread when the piece ends.
  virtual void play_music(const std::string& name, std::function<void()> on_complete) {
    played_.push_back("music:" + name);
    music_done_ = std::move(on_complete);
  }
  virtual void stop_music() { music_done_ = nullptr; }
  virtual void set_muted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  const std::vector<std::string>& played() const { return played_; }

protected:
  std::vector<std::string> played_;
  std::function<void()> music_done_;
  bool muted_ = false;
};
