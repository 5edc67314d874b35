#pragma once
// Phone services behind small interfaces of our own, each with a simulated service: ad
// mediation, local notifications, the rating dialog and the social-network start. The
// simulated ones record what was asked; their outcomes are driven by the game's own code.
#include <functional>
#include <string>
#include <vector>

#include "platform/ad_service.h"

struct LocalNotification {
  int id = 0;
  std::string title, body;
  double fire_at_ms = 0;
};

class NotificationService {
public:
  virtual ~NotificationService() = default;
  virtual void init_channel() { channel_ready = true; }
  virtual void cancel_all() { scheduled.clear(); }
  virtual void dismiss_all() {}
  virtual void schedule(const LocalNotification& n) { scheduled.push_back(n); }
  bool channel_ready = false;
  std::vector<LocalNotification> scheduled;
};

class RatingDialog {
public:
  enum class Outcome { Rated, Declined, Error };
  virtual ~RatingDialog() = default;
  virtual void prepare() { prepared = true; }
  virtual void show(std::function<void(Outcome)> done) { pending = std::move(done); }
  bool prepared = false;
  std::function<void(Outcome)> pending;
};

class SocialNetwork {
public:
  virtual ~SocialNetwork() = default;
  virtual void init(const std::string& app_id) {
    initialised_with = app_id;
    initialised = true;
  }
  bool initialised = false;
  std::string initialised_with;
};
