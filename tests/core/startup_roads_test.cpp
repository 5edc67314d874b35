// The three roads of start-up: first install, new version and normal start.
#include <filesystem>
#include <optional>

#include "startup_fixture.h"

namespace {

struct RoadCase {
  const char* name;
  std::optional<std::string> version_file;  // content before the start; none: absent
  std::optional<int32_t> stored_step;       // "TutoStep" before the start; none: absent
  int32_t step_after;                       // GLB_Tutostep_number and the stored step
  bool new_version;
  bool first_launch_now;  // the first-launch date set to the start moment
};

class StartupRoadsTest : public StartupFixture {};

TEST_F(StartupRoadsTest, RoadsFromTheSecondTick) {
  const RoadCase cases[] = {
      {"first install", std::nullopt, std::nullopt, 1, false, true},
      {"normal start", "1.4.0", 3, 3, false, true},  // no stored first launch: renewed to now
      {"terms never accepted", "1.4.0", 1, 1, false, false},
      {"terms accepted", "1.4.0", 2, 3, false, true},
      {"new version", "1.4.0\n", 3, 3, true, true},
      {"older version", "1.3.9", 3, 3, true, true},
      {"step store emptied", "1.4.0", std::nullopt, 1, false, false},
      {"file lost, step kept", std::nullopt, 3, 3, false, true},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_dir);
    install();
    if (c.version_file) {
      ASSERT_TRUE(services().files->write_text("Preferences/version.txt", *c.version_file));
    }
    if (c.stored_step) {
      Store& store = services().stores->open("TutoStep");
      store.set("Tutostep_number", *c.stored_step);
      ASSERT_TRUE(store.flush());
    }
    install();  // the stores are read back from the device by the new start
    GAME_ROOT& game = boot();
    advance(1999);
    EXPECT_TRUE(game.getChildByName("popup_loading_screen"));
    EXPECT_EQ(game.GLB_very_first_launch_date, Date::distant_past());
    advance(1);

    std::optional<std::string> file = services().files->read_text("Preferences/version.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, "1.4.0");  // exactly five bytes
    EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number"), StoreValue(c.step_after));
    EXPECT_EQ(game.GLB_Tutostep_number, c.step_after);
    EXPECT_EQ(game.GLB_Is_New_Version, c.new_version);
    EXPECT_EQ(game.GLB_very_first_launch_date.getTime(), c.first_launch_now ? start_ms + 2000 : 2001);
    std::vector<int32_t> unlocked(18, 1);
    if (!c.new_version) unlocked = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(game.GLB_CLASSIC_GAME_LIST_UNLOCKED, unlocked);
    EXPECT_FALSE(game.getChildByName("popup_loading_screen"));
    EXPECT_EQ(game.GLB_Language, services().runtime.locale);
    EXPECT_FALSE(game.OnlaunchApp_Loadbdd);  // the start-up timer is gone after two ticks
  }
}

// A first use ends on step 1; the next start finds the same version and step 1 again.
TEST_F(StartupRoadsTest, ClosingOnTheFirstUseScreenStartsAsAFirstUseAgain) {
  boot();
  advance(2000);
  ASSERT_EQ(root->GLB_Tutostep_number, 1);
  install();
  GAME_ROOT& again = boot();
  advance(2000);
  EXPECT_EQ(again.GLB_Tutostep_number, 1);
  EXPECT_FALSE(again.GLB_Is_New_Version);
  EXPECT_EQ(again.GLB_very_first_launch_date, Date::distant_past());
}

// Accepting the terms stores step 2 and runs the check again: it continues as a normal start.
TEST_F(StartupRoadsTest, AcceptedTermsContinueAsANormalStart) {
  GAME_ROOT& game = boot();
  advance(2000);
  game.store_tutostep(2);
  game.CHECK_FIRSTUX();
  EXPECT_EQ(game.GLB_Tutostep_number, 3);
  EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number"), StoreValue(int32_t{3}));
}

// A version file that cannot be read or written (here a folder in its place) never stops the start.
TEST_F(StartupRoadsTest, UnusableVersionFileNeverStopsTheStart) {
  std::filesystem::create_directories(data_dir + "/Preferences/version.txt");
  GAME_ROOT& game = boot();
  advance(2000);
  EXPECT_EQ(game.GLB_Tutostep_number, 1);
  EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number"), StoreValue(int32_t{1}));
  EXPECT_FALSE(game.getChildByName("popup_loading_screen"));
}

// An unreadable file counts as the same version (and is rewritten).
TEST_F(StartupRoadsTest, UnreadableVersionCountsAsTheSame) {
  GAME_ROOT& game = boot();
  std::filesystem::create_directories(data_dir + "/Preferences/version.txt");
  EXPECT_FALSE(game.CHECK_APP_VERSION());
  EXPECT_FALSE(game.GLB_Is_New_Version);
}

// A damaged step (not 1, 2 or 3) is taken as no step: the first use starts again.
TEST_F(StartupRoadsTest, DamagedStepCountsAsNone) {
  ASSERT_TRUE(services().files->write_text("Preferences/version.txt", "1.4.0"));
  Store& store = services().stores->open("TutoStep");
  store.set("Tutostep_number", std::string("three"));
  store.flush();
  GAME_ROOT& game = boot();
  advance(2000);
  EXPECT_EQ(game.GLB_Tutostep_number, 1);
  EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number"), StoreValue(int32_t{1}));
}

TEST_F(StartupRoadsTest, BrandingOnlyOnAndroidAndOnlyForTheFirstSecond) {
  const std::pair<const char*, bool> runtimes[] = {
      {"AND 33,0,0", true}, {"IOS 33,0,0", false}, {"WIN 33,0,0,0", false}, {"LNX 1,0", false}};
  for (const auto& [version, branded] : runtimes) {
    SCOPED_TRACE(version);
    install();
    services().runtime.version = version;
    GAME_ROOT& game = boot();
    EXPECT_EQ(game.getChildByName("popup_loading_BRANDING") != nullptr, branded);
    if (branded) {
      EXPECT_EQ(game.getChildIndex(game.getChildByName("popup_loading_BRANDING")), game.numChildren() - 1);
    }
    advance(1000);
    EXPECT_FALSE(game.getChildByName("popup_loading_BRANDING"));
    EXPECT_TRUE(game.getChildByName("popup_loading_screen"));
  }
}

// The main-menu road opens nothing until the main menu lands, and a second call is harmless.
TEST_F(StartupRoadsTest, MainMenuLauncherRestoresTheLayersTwice) {
  GAME_ROOT& game = boot();
  add_named("popup_gameplay_selector");
  add_named("Popup_Settings");
  game.MAIN_MENU_LAUNCHER();
  game.MAIN_MENU_LAUNCHER();
  std::vector<std::string> names = child_names();
  EXPECT_EQ(names.back(), "popup_gameplay_selector");
  EXPECT_EQ(std::count(names.begin(), names.end(), "popup_gameplay_selector"), 1);
}

}  // namespace
