// A damaged store file, or one left half-written by a process killed during a flush, never
// stops the start: the damaged store starts over as on a first start, the others keep theirs.
#include <fstream>

#include "startup_fixture.h"

namespace {

const char* const game_stores[] = {"Rizuzor_values",       "TutoStep",
                                   "So_Stats_n_mission",   "SO_LeavingDate",
                                   "SO_First_Launch_Date", "SO_date_refresh_LBoard_tournament"};

class StoresDamageTest : public StartupFixture {
protected:
  std::string path_of(const std::string& store) const { return data_dir + "/stores/" + store + ".json"; }
  void write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // A player with progress in every store, saved by a deactivate, then the app ends.
  void play_and_leave() {
    ASSERT_TRUE(services().files->write_text("Preferences/version.txt", "1.4.0"));
    Store& step = services().stores->open("TutoStep");
    step.set("Tutostep_number", int32_t{3});
    ASSERT_TRUE(step.flush());
    install();
    GAME_ROOT& game = boot();
    advance(2000);
    game.GLB_CASH_AMOUNT = 4321.5;
    game.GLB_LEVEL_XP_PLAYER = 6;
    game.GLB_TOURNAMENT_SCORE_PLAYER = 77;
    game.GLB_TOTAL_ADS_REWARDED = 3;
    game.GLB_very_first_launch_date = Date(start_ms - 86400000);
    advance(30000);
    services().lifecycle.raise_deactivate();
    install();
  }
  std::map<std::string, StoreValue> on_device(const std::string& store) {
    return services().stores->open(store).values();
  }
  // The start, up to the road the stored step selects, and what it shows.
  std::vector<std::string> start_and_look() {
    install();
    GAME_ROOT& game = boot();
    advance(2000);
    step = game.GLB_Tutostep_number;
    return child_names();
  }
  int32_t step = 0;
};

TEST_F(StoresDamageTest, GarbageInOneStoreStartsItOverAndKeepsTheOthers) {
  for (const char* damaged : game_stores) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove_all(data_dir);
    install();
    play_and_leave();
    std::map<std::string, std::map<std::string, StoreValue>> saved;
    for (const char* store : game_stores) saved[store] = on_device(store);

    // The same start with that store missing...
    std::filesystem::remove(path_of(damaged));
    std::vector<std::string> without = start_and_look();
    int32_t step_without = step;
    // ...and with it replaced by garbage, everything else as saved.
    std::filesystem::remove_all(data_dir + "/stores");
    install();
    for (const auto& [store, values] : saved) {
      Store& s = services().stores->open(store);
      for (const auto& [key, value] : values) s.set(key, value);
      ASSERT_TRUE(s.flush());
    }
    write(path_of(damaged), "{\"Cash_amount\": 12, \"User_ID\": [");
    std::vector<std::string> with_garbage = start_and_look();
    EXPECT_EQ(with_garbage, without);
    EXPECT_EQ(step, step_without);

    const std::string name = damaged;
    const bool first_use = name == "TutoStep";
    EXPECT_EQ(step, first_use ? 1 : 3);
    EXPECT_EQ(root->GLB_CASH_AMOUNT, name == "Rizuzor_values" ? 1800 : 4321.5);
    EXPECT_EQ(root->GLB_LEVEL_XP_PLAYER, name == "So_Stats_n_mission" ? 1 : 6);
    EXPECT_EQ(root->GLB_TOURNAMENT_SCORE_PLAYER, name == "SO_date_refresh_LBoard_tournament" ? 0 : 77);
    if (!first_use) {  // read at step 3 only
      EXPECT_EQ(root->GLB_TOTAL_ADS_REWARDED, name == "SO_LeavingDate" ? 0 : 3);
      EXPECT_EQ(root->GLB_very_first_launch_date.getTime(),
                name == "SO_First_Launch_Date" ? start_ms + 2000 : start_ms - 86400000);
    }
    // The start writes only what it writes on a first start of that store: the others stay.
    install();
    for (const char* store : game_stores) {
      if (name != store) {
        EXPECT_EQ(on_device(store), saved[store]) << store;
      }
    }
  }
}

// A flush writes a temporary file and renames it; a process killed in between leaves the
// temporary file beside the old copy, which still loads whole.
TEST_F(StoresDamageTest, KilledDuringAFlushLeavesTheOldCopy) {
  play_and_leave();
  for (const char* store : game_stores) {
    SCOPED_TRACE(store);
    std::map<std::string, StoreValue> before = on_device(store);
    ASSERT_FALSE(before.empty());
    write(path_of(store) + ".tmp", "{\"Cash_amount\": 99");  // cut off mid-write
    install();
    EXPECT_EQ(on_device(store), before);
    EXPECT_FALSE(std::filesystem::exists(path_of(store) + ".tmp"));
  }
  // A first write that never completed: no store yet, and the start is a first start.
  std::filesystem::remove_all(data_dir);
  std::filesystem::create_directories(data_dir + "/stores");
  write(path_of("Rizuzor_values") + ".tmp", "{\"Cash_amount\": 5");
  start_and_look();
  EXPECT_EQ(step, 1);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, 1800);
}

}  // namespace
