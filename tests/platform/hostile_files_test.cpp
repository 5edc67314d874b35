// Odd things in the data folder: a pipe, a folder or a huge file in a store's place, a link
// left where a temporary file goes, a store that cannot be written, a second game on the same
// folder, temporaries left by a kill, a umask that would open the folders to others. None may
// hang, crash, write outside the folder or lose the values in memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

class HostileFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/vp_hostile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    folder = root + "/stores";
    fs::create_directories(folder);
  }
  void TearDown() override {
    set_store_write_failure_hook({});
    fs::remove_all(root);
  }
  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string root, folder;
};

TEST_F(HostileFilesTest, WhateverStandsInAStoresPlaceIsSetAsideAndTheStoreWorks) {
  // A pipe would block a plain open forever; a folder cannot be read; a huge file is refused.
  ASSERT_EQ(mkfifo((folder + "/Piped.json").c_str(), 0644), 0);
  fs::create_directories(folder + "/Folder.json/inner");
  fs::create_directories(folder + "/Folder.bad");  // the usual name is taken
  std::ofstream(folder + "/Huge.json") << "{\"k\":\"" << std::string(MAX_READ_BYTES + 10, 'x') << "\"}";
  Stores stores(folder);
  for (const char* name : {"Piped", "Folder", "Huge"}) {
    SCOPED_TRACE(name);
    Store& store = stores.open(name);
    EXPECT_TRUE(store.values().empty());
    store.set("k", int32_t{7});
    EXPECT_TRUE(store.flush());
    Stores again(folder);
    EXPECT_EQ(again.open(name).get("k").as_number(), 7);
  }
  EXPECT_TRUE(fs::exists(folder + "/Folder.bad.1/inner"));
  EXPECT_TRUE(fs::exists(folder + "/Piped.bad"));
}

TEST_F(HostileFilesTest, NoWriteFollowsALinkLeftInTheFolder) {
  const std::string outside = root + "/outside.txt";
  std::ofstream(outside) << "untouched";
  AppFiles files(root);
  fs::create_directories(root + "/Preferences");
  fs::create_symlink(outside, root + "/Preferences/version.txt.tmp");
  fs::create_symlink(outside, folder + "/Core.json.tmp");
  EXPECT_TRUE(files.write_text("Preferences/version.txt", "1.4.0"));
  Stores stores(folder);
  Store& store = stores.open("Core");
  store.set("Cash_amount", 1800.0);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(slurp(outside), "untouched");
  EXPECT_EQ(files.read_text("Preferences/version.txt").value_or(""), "1.4.0");
  // A link in the store's own place is replaced by the new file, not written through.
  fs::create_symlink(outside, folder + "/Linked.json");
  Store& linked = stores.open("Linked");
  linked.set("x", int32_t{1});
  EXPECT_TRUE(linked.flush());
  EXPECT_EQ(slurp(outside), "untouched");
}

TEST_F(HostileFilesTest, AFailedSaveIsReportedOnceKeptInMemoryAndRetried) {
  std::vector<std::string> reports;
  set_store_write_failure_hook([&](const std::string& name) { reports.push_back(name); });
  Stores stores(folder);
  Store& store = stores.open("Core");
  store.set("Cash_amount", 1800.0);
  fs::create_directories(folder + "/Core.json/blocker");  // the rename cannot replace a folder
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(reports, std::vector<std::string>{"Core"});
  EXPECT_EQ(store.get("Cash_amount").as_number(), 1800);
  fs::remove_all(folder + "/Core.json");
  EXPECT_TRUE(store.flush());
  for (const auto& entry : fs::directory_iterator(folder))  // no temporary file left behind
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  fs::remove(folder + "/Core.json");
  fs::create_directories(folder + "/Core.json/blocker");
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(reports.size(), 2u);  // a new failure after a success is told again
}

TEST_F(HostileFilesTest, SettingsFromAPipeOrAHugeFileKeepTheDefaults) {
  const std::string path = root + "/settings.json";
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  Settings settings;
  ::testing::internal::CaptureStderr();
  settings.load_file(path);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("set aside"), std::string::npos) << told;  // the player learns why
  EXPECT_EQ(settings.get("probe_url"), "https://www.google.com/");
  EXPECT_TRUE(fs::exists(root + "/settings.json.bad"));
  std::ofstream(path) << "{\"terms_url\":\"" << std::string(MAX_READ_BYTES, 'x') << "\"}";
  settings.load_file(path);
  EXPECT_EQ(settings.get("terms_url"), "");
}

TEST_F(HostileFilesTest, OneGamePerDataFolder) {
  EXPECT_TRUE(lock_data_folder(root + "/data"));
  EXPECT_FALSE(lock_data_folder(root + "/data"));
  EXPECT_TRUE(lock_data_folder(root + "/other"));
  // Whatever stands at ".lock" (a link, a folder), the second game is still kept out.
  fs::create_directories(root + "/linked");
  fs::create_symlink(root + "/elsewhere", root + "/linked/.lock");
  fs::create_directories(root + "/folder/.lock");
  for (const std::string& data : {root + "/linked", root + "/folder"}) {
    EXPECT_TRUE(lock_data_folder(data)) << data;
    EXPECT_FALSE(lock_data_folder(data)) << data;
  }
}

TEST_F(HostileFilesTest, FoldersAreTheOwnersAloneWhateverTheUmask) {
  for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
    const mode_t before = ::umask(mask);
    const std::string data = root + "/data" + std::to_string(mask);
    Stores stores(data + "/stores");
    stores.open("Core").set("Cash_amount", 1800.0);
    EXPECT_TRUE(stores.open("Core").flush());
    EXPECT_TRUE(AppFiles(data).write_text("Preferences/version.txt", "1.4.0"));
    ::umask(before);
    for (const std::string& made : {data, data + "/stores", data + "/Preferences"})
      EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made << " umask " << mask;
  }
}

TEST_F(HostileFilesTest, TemporariesLeftInTheDataFolderAreRemovedButNotTheStoresOwn) {
  fs::create_directories(root + "/Preferences");
  for (const char* name : {"Preferences/version.txt.tmp.12.3", "window.json.tmp.4.5", "stores/Core.json.tmp.6.7"})
    std::ofstream(root + "/" + name) << "half";
  std::ofstream(root + "/Preferences/version.txt.tmp.notes") << "kept: not a temporary's name";
  AppFiles files(root);
  EXPECT_FALSE(fs::exists(root + "/Preferences/version.txt.tmp.12.3"));
  EXPECT_FALSE(fs::exists(root + "/window.json.tmp.4.5"));
  EXPECT_TRUE(fs::exists(root + "/stores/Core.json.tmp.6.7"));  // a commit may still need it
  EXPECT_TRUE(fs::exists(root + "/Preferences/version.txt.tmp.notes"));
}

}  // namespace
