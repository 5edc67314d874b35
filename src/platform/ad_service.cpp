/*
 * Records ad requests as text in `calls` and keeps rewarded videos and interstitials in a queue
 * whose front is the one on screen. The answer methods act on that front: a reward leaves it
 * there, a close or a failure removes it, and the matching callback runs if one was set. With
 * auto_answer_ on, the show and banner requests schedule these answers themselves; otherwise a
 * script gives them. Banners stay out of the queue and go through loading, loaded and visible
 * flags.
 */
#include "platform/ad_service.h"

#include "platform/services.h"

namespace {
// The reward has to come before the close, which takes the video off the queue and leaves
// answer_reward nothing to pay.
constexpr double auto_reward_seconds = 3;
constexpr double auto_close_seconds = 4;
constexpr double auto_banner_seconds = 1;

const char* format_name(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}
}  // namespace

void SimulatedAdService::start(AdFormat format, const std::string& app_key) {
  // The key is a setting: only whether one was given is recorded.
  calls.push_back(std::string("start:") + format_name(format) + (app_key.empty() ? ":nokey" : ":key"));
}

void SimulatedAdService::set_consent(bool personalised) { calls.push_back(personalised ? "consent:1" : "consent:0"); }

void SimulatedAdService::set_rewarded_callbacks(std::function<void(const std::string&)> rewarded,
                                                std::function<void(const std::string&)> ended) {
  callbacks_.rewarded = std::move(rewarded);
  callbacks_.rewarded_ended = std::move(ended);
}
void SimulatedAdService::set_interstitial_callbacks(std::function<void()> closed) {
  callbacks_.interstitial_closed = std::move(closed);
}
void SimulatedAdService::set_banner_callbacks(std::function<void()> loaded) {
  callbacks_.banner_loaded = std::move(loaded);
}

void SimulatedAdService::show_rewarded(const std::string& placement) {
  calls.push_back("show_rewarded:" + placement);
  // A show requested while another is up waits behind it; the timed answers go to whichever is in
  // front when they fire.
  showing_.push_back({AdFormat::Rewarded, placement});
  if (auto_answer_) {
    delayed_call(auto_reward_seconds, [this] { answer_reward(); });
    delayed_call(auto_close_seconds, [this] { answer_close(); });
  }
}

// Without a loaded interstitial the show shows nothing.
void SimulatedAdService::show_interstitial() {
  calls.push_back("show_interstitial");
  if (!interstitial_loaded) return;
  // One load serves one show; the next needs load_interstitial again.
  interstitial_loaded = false;
  showing_.push_back({AdFormat::Interstitial, {}});
  if (auto_answer_) delayed_call(auto_close_seconds, [this] { answer_close(); });
}

void SimulatedAdService::load_interstitial() {
  calls.push_back("load_interstitial");
  interstitial_loaded = true;
}

void SimulatedAdService::load_banner() {
  calls.push_back("load_banner");
  banner_loading_ = true;
  if (auto_answer_) delayed_call(auto_banner_seconds, [this] { answer_banner_loaded(); });
}

void SimulatedAdService::display_banner() {
  calls.push_back("display_banner");
  // A request before the load is answered is not remembered, so it must be repeated once the
  // banner is loaded.
  if (banner_loaded) banner_visible = true;
}

void SimulatedAdService::hide_banner() {
  calls.push_back("hide_banner");
  banner_visible = false;
}

void SimulatedAdService::pause() {
  calls.push_back("pause");
  paused = true;
}

void SimulatedAdService::resume() {
  calls.push_back("resume");
  paused = false;
}

bool SimulatedAdService::answer_reward() {
  if (showing_.empty() || showing_.front().format != AdFormat::Rewarded) return false;
  // Copied because the callback may change the queue.
  const std::string placement = showing_.front().placement;
  if (callbacks_.rewarded) callbacks_.rewarded(placement);
  return true;
}

bool SimulatedAdService::answer_close() {
  if (showing_.empty()) return false;
  Showing closed = showing_.front();
  // Removed before the callbacks run, so a callback that shows another ad or reads on_screen no
  // longer meets this one.
  showing_.pop_front();
  if (closed.format == AdFormat::Interstitial && callbacks_.interstitial_closed) callbacks_.interstitial_closed();
  if (closed.format == AdFormat::Rewarded && callbacks_.rewarded_ended) callbacks_.rewarded_ended(closed.placement);
  return true;
}

bool SimulatedAdService::answer_fail() {
  if (showing_.empty()) return false;
  Showing failed = showing_.front();
  showing_.pop_front();
  // The same callback as for a close, so the receiver cannot tell the two apart by it.
  if (failed.format == AdFormat::Rewarded && callbacks_.rewarded_ended) callbacks_.rewarded_ended(failed.placement);
  return true;
}

bool SimulatedAdService::answer_banner_loaded() {
  if (!banner_loading_) return false;
  // The flags change before the callback, which can therefore call display_banner at once; a
  // second answer to the same load returns false.
  banner_loading_ = false;
  banner_loaded = true;
  if (callbacks_.banner_loaded) callbacks_.banner_loaded();
  return true;
}

std::string SimulatedAdService::on_screen() const {
  if (showing_.empty()) return {};
  const Showing& s = showing_.front();
  return s.format == AdFormat::Rewarded ? "rewarded:" + s.placement : "interstitial";
}
