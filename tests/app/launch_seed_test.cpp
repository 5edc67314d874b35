// Every launch deals anew: two scripted games without a seed deal different first hands, while
// a script that seeds its random source deals the same hand every time.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/run_game.h"

namespace {

namespace fs = std::filesystem;

std::string run_game(const fs::path& script, const fs::path& data_dir) {
  return run_game_headless("--script '" + script.string() + "' --data-dir '" + data_dir.string() + "'").out;
}

class LaunchSeed : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vp_seed_XXXXXX").string();
    // mkdtemp() overwrites the X's in place, so `pattern` must be a writable buffer and holds the
    // real directory name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  // The first deal of Jacks or Better on the normal road, after `extra` lines.
  std::string first_deal(const std::string& extra, int run) {
    const fs::path script = dir / ("deal" + std::to_string(run) + ".script");
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the game reads it.
    std::ofstream(script) << "clock 2026-03-05T10:15:30.000\n"
                          << extra << "write-file Preferences/version.txt 1.4.0\n"
                          << "put-store TutoStep Tutostep_number 3\n"
                          << "boot\nadvance 2000\n"
                          << "tap popup_gameplay_selector/UI_box/btn_jack_or_better\nadvance 1000\n"
                          << "tap bottom_HUD_Actionphase/BTN_Deal\n"
                          << "get GLB_ARRAY_RANK GLB_ARRAY_SUIT\n";
    // Each run gets its own data directory, so nothing saved by one run can shape the next deal.
    const fs::path data = dir / ("data" + std::to_string(run));
    fs::create_directories(data);
    return run_game(script, data);
  }
  fs::path dir;
};

TEST_F(LaunchSeed, UnseededRunsDealDifferentlySeededRunsAlike) {
  const std::string a = first_deal("", 1), b = first_deal("", 2);
  ASSERT_NE(a.find("GLB_ARRAY_RANK"), std::string::npos) << a;
  ASSERT_NE(b.find("GLB_ARRAY_RANK"), std::string::npos) << b;
  // Both scripts set the same clock, so the scripted time cannot be what makes these deals differ.
  EXPECT_NE(a, b);
  const std::string c = first_deal("seed 42\n", 3), d = first_deal("seed 42\n", 4);
  ASSERT_NE(c.find("GLB_ARRAY_RANK"), std::string::npos) << c;
  EXPECT_EQ(c, d);
}

}  // namespace
