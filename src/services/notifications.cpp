// Local reminder notifications: six reminders scheduled at every leaving of the app, on the
// phone runtimes only.
#include "core/game_root.h"
#include "platform/services.h"

namespace {

struct Reminder {
  int id;
  double delay_ms;
  const char* payload;
  const char* title_ios;
  const char* title_android;
  const char* message;
};

const Reminder kReminders[] = {
    {1, 60000, "payload data", "Your Free coins are ready!", "Your Free coins are ready!",
     "Don't forget to collect the pot!"},
    {2, 10800000, "payload reminder", "Some coins can be collected now!!", "Some coins can be collected now!!",
     "Collect your pot and be lucky with some Full house and Straight"},
    {3, 86400000, "payload day reminder", "Let's have a break!", "Let's have a break!",
     "It's time for a little Poker work-out!"},
    {4, 345600000, "payload day reminder", "A Top FREE Bonus Connection Now!", "A Top FREE Bonus Connection Now!",
     "Feel free to come back and get it!"},
    {5, 96400000, "payload day reminder", "A New game to claim now!!!", "A New game to claim now!!",
     "Come back and unlock your daily new game!"},
    {6, 518400000, "payload day reminder", "A New game + Free Coins + Bonnus connection !!!",
     "A New game to claim + Free Coins + Bonnus connection !!!", "Claim all your rewards now!"},
};

}  // namespace

// Starts the service and listens for taps (a tap does nothing in the game); Android also
// gets its channel. Nothing on the desktop build.
void GAME_ROOT::INIT_NOTIFICATION_SYSTEM() {
  NotificationService* service = services().notifications.get();
  if (!service || isWin()) return;
  service->init();
  service->listen_taps([](const std::string&) {});
  if (isAND()) service->register_channel({"myChannelId", "channel name", "channel description"});
}

// Replaces whatever is shown or pending by the six reminders, timed from now.
void GAME_ROOT::SET_NOTIFICATION_one() {
  NotificationService* service = services().notifications.get();
  if (!service || isWin()) return;
  service->dismiss_all();
  service->cancel_all();
  if (!isAND() && !isIOS()) return;
  const double now = services().clock->now_ms();
  const bool ios = isIOS();
  for (const Reminder& r : kReminders) {
    LocalNotification n;
    n.id = r.id;
    n.fire_at_ms = now + r.delay_ms;
    n.payload = r.payload;
    n.title = ios ? r.title_ios : r.title_android;
    n.body = r.message;
    if (ios) {
      n.sound = "iosSound.caf";
    } else {
      n.vibrate = true;
      n.channel_id = "myChannelId";
    }
    service->schedule(n);
  }
}
