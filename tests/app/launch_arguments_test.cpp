// The launcher's own checks: a script that names a folder and an empty data folder are refused
// with a clear error, and a run whose last save failed does not end as a success.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/run_game.h"

namespace {

namespace fs = std::filesystem;

GameRun run_game(const std::string& arguments) { return run_game_headless(arguments, true); }

class LaunchArguments : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp() overwrites the six X's in place, so the pattern has to be a writable string and
    // holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "vp_args_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before a run reads it.
    std::ofstream(dir / "quit.script") << "put-store TutoStep Tutostep_number 3\n"
                                       << "write-file Preferences/version.txt 1.4.0\n"
                                       << "boot\nadvance 2000\nquit\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string quoted(const fs::path& path) const { return "'" + path.string() + "'"; }
  fs::path dir;
};

TEST_F(LaunchArguments, AFolderForAScriptAndAnEmptyDataFolderAreRefused) {
  // SetUp() has made `dir`, so the script argument names a folder that exists, not a missing file.
  const GameRun folder = run_game("--script " + quoted(dir) + " --data-dir " + quoted(dir / "data"));
  EXPECT_NE(folder.status, 0);
  EXPECT_NE(folder.out.find("is a folder"), std::string::npos) << folder.out;
  const GameRun empty = run_game("--script " + quoted(dir / "quit.script") + " --data-dir ''");
  EXPECT_NE(empty.status, 0);
  EXPECT_NE(empty.out.find("--data-dir needs a folder"), std::string::npos) << empty.out;
}

TEST_F(LaunchArguments, ARunWhoseLastSaveFailedEndsWithAnError) {
  // The same script first succeeds with a usable data folder, so the failure below can be put down
  // to the data folder alone.
  const GameRun saved = run_game("--script " + quoted(dir / "quit.script") + " --data-dir " + quoted(dir / "good"));
  EXPECT_EQ(saved.status, 0) << saved.out;
  fs::create_directories(dir / "bad");
  // A plain file occupying the folder's name blocks the save even for a root user, whom removed
  // write permissions would not stop.
  std::ofstream(dir / "bad" / "stores") << "a file where the stores' folder goes";
  const GameRun failed = run_game("--script " + quoted(dir / "quit.script") + " --data-dir " + quoted(dir / "bad"));
  EXPECT_NE(failed.status, 0) << failed.out;
  EXPECT_NE(failed.out.find("could not be saved"), std::string::npos) << failed.out;
}

}  // namespace
