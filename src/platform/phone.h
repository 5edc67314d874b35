#pragma once
// Phone services behind small interfaces of our own, each with a simulated service: ad
// mediation, local notifications, the rating dialog and the social-network start. The
// simulated ones record what was asked; their outcomes are driven by the game's own code.
#include <functional>
#include <string>
#include <vector>

#include "platform/ad_service.h"

// One local notification as scheduled: iOS adds the sound, Android vibration and a channel.
struct LocalNotification {
  int id = 0;
  double fire_at_ms = 0;
  std::string payload, title, body;
  std::string sound;       // iOS
  bool vibrate = false;    // Android
  std::string channel_id;  // Android
};

// The device's local-notification service. The base is the simulated one: it keeps what is
// pending in a list (see notifications_sim.h for the one that also keeps a file).
class NotificationService {
public:
  struct Channel {
    std::string id, name, description;
  };
  virtual ~NotificationService() = default;
  virtual void init() { calls.push_back("init"); }
  virtual void listen_taps(std::function<void(const std::string& payload)> on_tap) {
    calls.push_back("listen");
    tap_listener = std::move(on_tap);
  }
  virtual void register_channel(const Channel& channel) {
    calls.push_back("channel:" + channel.id);
    channels.push_back(channel);
  }
  virtual void dismiss_all() { calls.push_back("dismiss_all"); }
  virtual void cancel_all() {
    calls.push_back("cancel_all");
    scheduled.clear();
  }
  virtual void schedule(const LocalNotification& n) {
    calls.push_back("schedule:" + std::to_string(n.id));
    scheduled.push_back(n);
  }
  std::vector<std::string> calls;
  std::vector<Channel> channels;
  std::vector<LocalNotification> scheduled;  // pending, in scheduling order
  std::function<void(const std::string&)> tap_listener;
};

// The native rating dialog of the phone runtimes. The base is the simulated one: it records
// its set-up and options, and a shown dialog waits for `answer` (a scripted run gives it).
class RatingDialog {
public:
  enum class Outcome { Rated, Declined, RemindLater, Error, Shown };
  struct Options {
    int days_until_prompt = 0;
    int uses_until_prompt = 0;
    int remind_period_days = 0;
    bool prompt_by_itself = true;
    std::string title, message, remind_button, cancel_button, rate_button, new_version_message;
    bool offer_again_after_rating_new_version = false;
    bool only_latest_version = true;
    int store_id = 0;
    int store_genre_id = 0;
    std::string ratings_url;
    bool system_review_on_ios = false;
    std::string store_type;
  };
  virtual ~RatingDialog() = default;
  virtual void setup(bool flag, const std::string& app_id) {
    calls.push_back("setup");
    setup_flag = flag;
    application_id = app_id;
  }
  virtual void listen(std::function<void(Outcome)> on_outcome) {
    calls.push_back("listen");
    listener = std::move(on_outcome);
  }
  virtual void set_options(const Options& o) {
    calls.push_back("options");
    options = o;
  }
  virtual void start_monitoring() {
    calls.push_back("monitor");
    monitoring = true;
  }
  virtual void show_now() {
    calls.push_back("show");
    showing = true;
  }
  // The player's answer to the shown dialog; false when none is shown.
  bool answer(Outcome outcome) {
    if (!showing) return false;
    showing = false;
    if (listener) listener(outcome);
    return true;
  }
  std::vector<std::string> calls;
  bool setup_flag = true;
  std::string application_id;
  Options options;
  bool monitoring = false;
  bool showing = false;
  std::function<void(Outcome)> listener;
};

// The social-network SDK: started once with the application id; its events carry nothing the
// game uses.
class SocialNetwork {
public:
  virtual ~SocialNetwork() = default;
  virtual void init(const std::string& app_id) {
    initialised_with = app_id;
    ++init_count;
    initialised = true;
  }
  virtual void listen(std::function<void()> on_initialised, std::function<void()> on_invoke) {
    initialised_listener = std::move(on_initialised);
    invoke_listener = std::move(on_invoke);
  }
  bool initialised = false;
  int init_count = 0;
  std::string initialised_with;
  std::function<void()> initialised_listener, invoke_listener;
};
