#pragma once
// The simulated local-notification service of the headless runs: what is pending is kept in
// the list and, for inspection, in "notifications.json" in the data folder.
#include <nlohmann/json.hpp>

#include "platform/phone.h"

class SimulatedNotifications : public NotificationService {
public:
  static constexpr const char* kFile = "notifications.json";
  void cancel_all() override;
  void schedule(const LocalNotification& n) override;
  // The pending notifications, in scheduling order, as the file holds them.
  nlohmann::json pending_json() const;

private:
  void write_file() const;
};
