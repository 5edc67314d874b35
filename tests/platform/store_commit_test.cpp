// Commits of several stores: a kill between any two steps leaves all the new versions (once the
// journal is in place, finished by the next start) or all the old ones; nothing of the commit
// is left behind; an edited journal moves nothing but a store's own temporary onto it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/files.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> names{"Rizuzor_values", "SO_CONNEC_BONUS_OFFER", "SO_LeavingDate"};

class StoreCommitTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make_temp_folder("vp_commit");
    ASSERT_FALSE(root.empty());
    folder = root + "/stores";
  }
  void TearDown() override {
    set_store_commit_stop({});
    fs::remove_all(root);
  }
  // Every store of the set holds `version` under "v".
  void write_all(int version, std::function<bool(int)> stop = {}) {
    Stores stores(folder);
    set_store_commit_stop(std::move(stop));
    {
      StoreCommit commit(stores);
      for (const std::string& name : names) {
        Store& store = stores.open(name);
        store.set("v", int32_t{version});
        store.flush();
      }
    }
    set_store_commit_stop({});
  }
  // The versions the next start reads, one per store.
  std::vector<int> versions() {
    Stores stores(folder);
    std::vector<int> out;
    for (const std::string& name : names) {
      const StoreValue& v = stores.open(name).get("v");
      out.push_back(v.is_null() ? 0 : static_cast<int>(v.as_number()));  // 0: no such store
    }
    return out;
  }
  std::vector<std::string> files() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string root, folder;
};

TEST_F(StoreCommitTest, AKillBetweenAnyTwoStepsKeepsAllTheOldOrFinishesAllTheNew) {
  int steps = 0;  // how many places a commit of three stores can be stopped at
  write_all(1);
  write_all(2, [&](int step) {
    steps = std::max(steps, step + 1);
    return false;
  });
  ASSERT_GE(steps, 7);  // three temporaries, the journal, three renames
  const std::vector<int> old_ones{1, 1, 1}, new_ones{2, 2, 2};
  for (int stop_at = 0; stop_at < steps; ++stop_at) {
    SCOPED_TRACE("stopped before step " + std::to_string(stop_at + 1));
    fs::remove_all(folder);
    write_all(1);
    write_all(2, [stop_at](int step) { return step == stop_at; });
    const bool recorded = stop_at >= static_cast<int>(names.size());  // the journal was in place
    EXPECT_EQ(fs::exists(folder + "/" + STORE_JOURNAL), recorded);
    EXPECT_EQ(versions(), recorded ? new_ones : old_ones);
    EXPECT_EQ(files(),
              (std::vector<std::string>{"Rizuzor_values.json", "SO_CONNEC_BONUS_OFFER.json", "SO_LeavingDate.json"}));
  }
}

TEST_F(StoreCommitTest, ACommitThatCannotWriteOneStoreKeepsEveryOldVersion) {
  write_all(1);
  std::vector<std::string> reports;
  set_store_write_failure_hook([&](const std::string& name) { reports.push_back(name); });
  {
    Stores stores(folder);
    StoreCommit commit(stores);
    for (const std::string& name : names) {
      stores.open(name).set("v", int32_t{2});
      EXPECT_TRUE(stores.open(name).flush());  // joined the commit
    }
    fs::remove(folder + "/SO_LeavingDate.json");
    fs::create_directories(folder + "/SO_LeavingDate.json/blocker");  // no rename replaces a folder
  }
  set_store_write_failure_hook({});
  EXPECT_EQ(reports, names);
  fs::remove_all(folder + "/SO_LeavingDate.json");
  EXPECT_EQ(versions(), (std::vector<int>{1, 1, 0}));
  for (const std::string& file : files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
}

TEST_F(StoreCommitTest, NestedCommitsWriteOnceWhenTheOutermostEnds) {
  Stores stores(folder);
  {
    StoreCommit outer(stores);
    stores.open("A").set("v", int32_t{1});
    stores.open("A").flush();
    {
      StoreCommit inner(stores);
      stores.open("B").set("v", int32_t{1});
      stores.open("B").flush();
    }
    EXPECT_FALSE(stores.exists_on_disk("B"));
  }
  EXPECT_TRUE(stores.exists_on_disk("A"));
  EXPECT_TRUE(stores.exists_on_disk("B"));
  EXPECT_TRUE(stores.last_write_ok());
}

// A journal that is not one of ours, or that names anything but a store's own temporary, moves
// nothing: it is set aside and the stores read as they are.
TEST_F(StoreCommitTest, AnEditedJournalMovesNothing) {
  write_all(1);
  std::ofstream(root + "/outside.json") << "{\"v\":9}";
  const std::vector<std::string> journals{
      "not json",
      R"({"renames":[["../outside.json","Rizuzor_values.json"]]})",
      R"({"renames":[["Rizuzor_values.json.tmp.1.1","../escape.json"]]})",
      R"({"renames":[["Rizuzor_values.json.tmp.1.1","SO_LeavingDate.json"]]})",
  };
  for (const std::string& journal : journals) {
    SCOPED_TRACE(journal);
    std::ofstream(folder + "/Rizuzor_values.json.tmp.1.1") << "{\"v\":7}";
    std::ofstream(folder + "/" + STORE_JOURNAL) << journal;
    EXPECT_EQ(versions(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(fs::exists(folder + "/" + STORE_JOURNAL));
    EXPECT_TRUE(fs::exists(root + "/outside.json"));
    EXPECT_FALSE(fs::exists(root + "/escape.json"));
  }
}

// A save never writes what a read would refuse: a huge store is written compactly, and one too
// large even so is not written at all (the old copy stays and the failure is reported).
TEST_F(StoreCommitTest, NoStoreIsWrittenLargerThanAReadAccepts) {
  Stores stores(folder);
  Store& store = stores.open("Big");
  StoreRecord record;
  record["_ID_Item"] = StoreValue("12");
  record["_Qantity"] = StoreValue("0");
  StoreList list(120000, StoreValue(record));
  store.set("Array_ITEMS_data", list);
  ASSERT_TRUE(store.flush());
  EXPECT_LE(fs::file_size(folder + "/Big.json"), MAX_READ_BYTES);
  EXPECT_EQ(Stores(folder).open("Big").get("Array_ITEMS_data").as_list().size(), list.size());
  list.resize(320000, StoreValue(record));
  store.set("Array_ITEMS_data", list);
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(stores.last_write_ok());
  EXPECT_EQ(Stores(folder).open("Big").get("Array_ITEMS_data").as_list().size(), 120000u);
}

}  // namespace
