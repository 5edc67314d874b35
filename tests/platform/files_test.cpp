/*
 * Checks reads and writes below one data folder: exact bytes, refused paths and the replacement of
 * a file that already exists. Each test gets a new temporary root with a data folder inside, so a
 * path that climbs out by one level would land in the root, where the test can look for it.
 * TearDown deletes the whole root.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make_temp_folder("vp_files");
    // An empty root would make the next path "/data" at the top of the file system, so the test
    // stops here.
    ASSERT_FALSE(root.empty());
    fs::create_directories(root + "/data");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string root;
};

TEST_F(FilesTest, WritesAndReadsExactBytesCreatingFolders) {
  AppFiles files(root + "/data");
  EXPECT_FALSE(files.exists("Preferences/version.txt"));
  EXPECT_EQ(files.read_text("Preferences/version.txt"), std::nullopt);
  ASSERT_TRUE(files.write_text("Preferences/version.txt", "1.4.0"));
  EXPECT_TRUE(files.exists("Preferences/version.txt"));
  EXPECT_EQ(files.read_text("Preferences/version.txt"), "1.4.0");
  EXPECT_EQ(files.read_text("./Preferences//version.txt"), "1.4.0");
  // "é" takes two bytes in UTF-8, which with the NUL and the newline makes 4; without the length
  // the string would end at the NUL.
  ASSERT_TRUE(files.write_text("Preferences/version.txt", std::string("é\0\n", 4)));
  EXPECT_EQ(files.read_text("Preferences/version.txt"), std::string("é\0\n", 4));
  EXPECT_FALSE(fs::exists(root + "/data/Preferences/version.txt.tmp"));
}

TEST_F(FilesTest, RefusesPathsThatLeaveTheDataFolder) {
  AppFiles files(root + "/data");
  // "a/.." and "." lead back to the data folder itself, and the last entry needs its length to
  // keep the NUL.
  const std::string bad[] = {"../x", "/etc/passwd", "a/../../x",           "a/..", "..", "",
                             ".",    "a/./../../x", std::string("a\0b", 3)};
  for (const std::string& path : bad) {
    EXPECT_FALSE(files.write_text(path, "x")) << path;
    EXPECT_EQ(files.read_text(path), std::nullopt) << path;
    EXPECT_FALSE(files.exists(path)) << path;
  }
  EXPECT_FALSE(fs::exists(root + "/x"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root + "/data"), fs::directory_iterator()), 0);
}

TEST_F(FilesTest, AtomicWriteFailsCleanlyAndKeepsTheOldCopy) {
  const std::string path = root + "/data/file.txt";
  ASSERT_TRUE(write_file_atomically(path, "old"));
  // Whatever stands where an old temporary file went no longer blocks a write.
  fs::create_directories(path + ".tmp/inside");
  EXPECT_TRUE(write_file_atomically(path, "new"));
  EXPECT_EQ(read_file(path), "new");
  // A folder standing in the file's own place makes the write fail, and no temporary stays.
  const std::string blocked = root + "/data/blocked.txt";
  fs::create_directories(blocked + "/inside");
  EXPECT_FALSE(write_file_atomically(blocked, "x"));
  EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
  for (const auto& entry : fs::directory_iterator(root + "/data"))
    EXPECT_EQ(entry.path().filename().string().rfind("blocked.txt.tmp", 0), std::string::npos);
  // The missing parent is not created here, unlike in AppFiles::write_text.
  EXPECT_FALSE(write_file_atomically(root + "/missing/file.txt", "x"));
  EXPECT_EQ(read_file(root + "/data"), std::nullopt);  // a folder is not a file
}

}  // namespace
