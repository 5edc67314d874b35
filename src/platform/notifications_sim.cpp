/*
 * Mirrors the pending notifications to a JSON file: each change goes through the base class first,
 * because the file is then rewritten whole from the list the base keeps.
 */
#include "platform/notifications_sim.h"

#include "platform/services.h"

void SimulatedNotifications::cancel_all() {
  NotificationService::cancel_all();
  write_file();
}

void SimulatedNotifications::schedule(const LocalNotification& n) {
  NotificationService::schedule(n);
  write_file();
}

nlohmann::json SimulatedNotifications::pending_json() const {
  nlohmann::json list = nlohmann::json::array();
  for (const LocalNotification& n : scheduled) {
    nlohmann::json item = {{"id", n.id},
                           {"fire_at", Date(n.fire_at_ms).to_local_text()},
                           {"payload", n.payload},
                           {"title", n.title},
                           {"message", n.body}};
    if (!n.sound.empty()) item["sound"] = n.sound;
    // Vibration is written only together with a channel, so an entry without one has neither key.
    if (!n.channel_id.empty()) {
      item["vibrate"] = n.vibrate;
      item["channel"] = n.channel_id;
    }
    list.push_back(std::move(item));
  }
  return list;
}

void SimulatedNotifications::write_file() const {
  // Without a file service only the list in memory is kept.
  if (services().files) services().files->write_text(kFile, pending_json().dump(1) + "\n");
}
