// The six reminders scheduled at every leaving on the phone runtimes, nothing on the desktop.
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "platform/notifications_sim.h"

namespace {

// Boots the game on a chosen runtime, raises a deactivate and reads what reached the notification
// service. The service's call log shows the order of the work, and its scheduled list shows the
// resulting reminders. On the phone runtimes a leaving replaces the whole set, while the desktop
// makes no call at all, not even at boot.
class RemindersTest : public GameFixture {
protected:
  RemindersTest() : GameFixture({.folder = "vp_reminders"}) {}
  NotificationService& notes() { return *services().notifications; }
  // The runtime must be set before the boot, which already registers with the service on Android.
  void boot_on(const std::string& runtime) {
    services().runtime.version = runtime;
    boot_normal();
  }
  // Copies the log from an earlier size onward, so a test can look at one step alone; from must
  // not exceed the current size.
  std::vector<std::string> calls_since(size_t from) {
    return {notes().calls.begin() + static_cast<long>(from), notes().calls.end()};
  }
};

TEST_F(RemindersTest, AndroidLeavingReplacesAllWithTheSix) {
  boot_on("AND 33,0,0");
  EXPECT_EQ(calls_since(0), (std::vector<std::string>{"init", "listen", "channel:myChannelId"}));
  ASSERT_EQ(notes().channels.size(), 1u);
  EXPECT_EQ(notes().channels[0].name, "channel name");
  EXPECT_EQ(notes().channels[0].description, "channel description");

  const size_t before = notes().calls.size();
  services().lifecycle.raise_deactivate();
  // The clock has not moved since the deactivate, so the exact comparisons of fire times below
  // hold.
  const double left_at = services().clock->now_ms();
  EXPECT_EQ(calls_since(before), (std::vector<std::string>{"dismiss_all", "cancel_all", "schedule:1", "schedule:2",
                                                           "schedule:3", "schedule:4", "schedule:5", "schedule:6"}));
  // Milliseconds after leaving: 1 minute, 3 hours, 1 day, 4 days, 26 h 46 min 40 s and 6 days. The
  // fifth fires before the fourth, so ids do not follow firing order.
  const double delays[] = {60000, 10800000, 86400000, 345600000, 96400000, 518400000};
  ASSERT_EQ(notes().scheduled.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const LocalNotification& n = notes().scheduled[i];
    EXPECT_EQ(n.id, i + 1);
    EXPECT_EQ(n.fire_at_ms, left_at + delays[i]) << n.id;
    EXPECT_TRUE(n.vibrate);
    EXPECT_EQ(n.channel_id, "myChannelId");
    EXPECT_TRUE(n.sound.empty());
  }
  EXPECT_EQ(notes().scheduled[0].title, "Your Free coins are ready!");
  EXPECT_EQ(notes().scheduled[0].body, "Don't forget to collect the pot!");
  EXPECT_EQ(notes().scheduled[0].payload, "payload data");
  EXPECT_EQ(notes().scheduled[4].title, "A New game to claim now!!");
  EXPECT_EQ(notes().scheduled[5].title, "A New game to claim + Free Coins + Bonnus connection !!!");

  // A second leaving 30 s later, after a return, leaves one set timed from it.
  services().lifecycle.raise_activate();
  advance(30000);
  services().lifecycle.raise_deactivate();
  // Still six, not twelve, because the earlier set is cancelled first; the first reminder moves
  // from left_at + 60000 to left_at + 90000.
  ASSERT_EQ(notes().scheduled.size(), 6u);
  EXPECT_EQ(notes().scheduled[0].fire_at_ms, services().clock->now_ms() + 60000);
  // The file of the simulated service holds the same six.
  auto file = services().files->read_text(SimulatedNotifications::kFile);
  // Stops the test before the empty optional would be dereferenced.
  ASSERT_TRUE(file);
  EXPECT_EQ(nlohmann::json::parse(*file).size(), 6u);
}

TEST_F(RemindersTest, IosTitlesAndSound) {
  boot_on("IOS 33,0,0");
  // The channel is registered on Android only; here the sound is carried by each notification.
  EXPECT_TRUE(notes().channels.empty());
  services().lifecycle.raise_deactivate();
  ASSERT_EQ(notes().scheduled.size(), 6u);
  EXPECT_EQ(notes().scheduled[4].title, "A New game to claim now!!!");
  EXPECT_EQ(notes().scheduled[5].title, "A New game + Free Coins + Bonnus connection !!!");
  for (const LocalNotification& n : notes().scheduled) {
    EXPECT_EQ(n.sound, "iosSound.caf");
    EXPECT_FALSE(n.vibrate);
  }
}

TEST_F(RemindersTest, DesktopSchedulesAndRegistersNothing) {
  boot_on("WIN 33,0,0,0");
  services().lifecycle.raise_deactivate();
  EXPECT_TRUE(notes().calls.empty());
  EXPECT_TRUE(notes().scheduled.empty());
}

}  // namespace
