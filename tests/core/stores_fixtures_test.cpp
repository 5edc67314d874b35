// The store files an earlier build wrote after a first run and after some play
// (tests/core/store_fixtures) are read by the game and written back byte for byte: the same
// keys, the same values, the same types.
#include <fstream>
#include <functional>
#include <sstream>

#include "core/store_table.h"
#include "startup_fixture.h"

namespace {

std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct RoundTrip {
  const char* store;
  std::function<void(GAME_ROOT&)> load;
  std::function<void(GAME_ROOT&)> save;
};

std::function<void(GAME_ROOT&)> load_of(const stored::Table& (*table)()) {
  return [table](GAME_ROOT& root) { stored::load_table(root, table()); };
}
std::function<void(GAME_ROOT&)> save_of(const stored::Table& (*table)()) {
  return [table](GAME_ROOT& root) { stored::save_table(root, table()); };
}

const std::vector<RoundTrip>& round_trips() {
  using R = GAME_ROOT;
  static const std::vector<RoundTrip> trips = {
      // The game's own loaders and savers where a save writes the fields as they are.
      {"Rizuzor_values", &R::INIT_or_COLLECT_RIZUZORVALUES, &R::SO_SAVE_RIZUZOR_VALUES},
      {"So_Stats_n_mission", &R::LOAD_STATS_STATUS, &R::SO_SAVE_STATS_STATUS},
      {"SO_First_Launch_Date", load_of(first_launch_table), &R::SO_SAVE_DATE_FIRST_LAUNCH},
      {"SO_DELUXE_OFFER", &R::SO_CHECK_DELUXE_COIN_OFFER, &R::SAVE_INFO_SPECIAL_OFFER_DELUXE},
      {"SO_CONNEC_BONUS_OFFER", &R::SO_CHECK_LOAD_CONNEXION_BONUS_INFOS, &R::SAVE_LAST_CONNEXION_BONUS_INFOS},
      {"ARRAY_ITEMS_DICTIONNARY", &R::INIT_GLB_ARRAY_ITEMS_COLLECTION_DICTIONNARY,
       &R::SO_SAVE_BACKCARD_COLLECTION_DATAS},
      {"ARRAY_BACKGROUND_DICTIONNARY", &R::INIT_GLB_ARRAY_BACKGROUND_COLLECTION_DICTIONNARY,
       &R::SO_SAVE_BACKGROUND_COLLECTION_DATAS},
      {"ARRAY_PACKOFCARDS_DICTIONNARY", &R::INIT_GLB_ARRAY_PACKOFCARDS_COLLECTION_DICTIONNARY,
       &R::SO_SAVE_PACKOFCARD_COLLECTION_DATAS},
      {"ARRAY_LEADERBOARD_GEN_DICTIONNARY", &R::INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY,
       &R::SAVE_FAKE_LEADERBOARD},
      {"TutoStep", [](R& root) { root.GLB_Tutostep_number = root.stored_tutostep(); },
       [](R& root) { root.store_tutostep(root.GLB_Tutostep_number); }},
      // The table's own read and write where the game's save stamps the moment of saving.
      {"SO_LeavingDate", load_of(leaving_date_table), save_of(leaving_date_table)},
      {"SO_date_refresh_LBoard_tournament", load_of(tournament_table), save_of(tournament_table)},
      // The catalogue is written only when it is rebuilt: from nothing, it is the same file.
      {"ARRAY_IAP_DICTIONNARY", [](R&) {}, &R::INIT_GLB_ARRAY_IAP_DICTIONNARY},
  };
  return trips;
}

class StoresFixturesTest : public StartupFixture {
protected:
  std::filesystem::path stores_folder() const { return services().stores->folder(); }
  // The next start, on a stores folder holding only `file`.
  void start_with(const std::filesystem::path& file) {
    std::filesystem::remove_all(stores_folder());
    std::filesystem::create_directories(stores_folder());
    if (!file.empty()) std::filesystem::copy_file(file, stores_folder() / file.filename());
    install();
    root = std::make_shared<GAME_ROOT>();
  }
};

TEST_F(StoresFixturesTest, EveryStoreFileIsWrittenBackByteForByte) {
  const std::filesystem::path fixtures = std::filesystem::path(VP_TESTS_DIR) / "core" / "store_fixtures";
  for (const char* set : {"first_run", "played"}) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures / set)) {
      if (entry.path().extension() == ".json") ++files;
    }
    EXPECT_EQ(files, round_trips().size()) << set << ": a store without a round trip";
    for (const RoundTrip& trip : round_trips()) {
      SCOPED_TRACE(std::string(set) + "/" + trip.store);
      const std::filesystem::path file = fixtures / set / (std::string(trip.store) + ".json");
      ASSERT_TRUE(std::filesystem::exists(file));
      const bool rebuilt = std::string(trip.store) == "ARRAY_IAP_DICTIONNARY";
      start_with(rebuilt ? std::filesystem::path() : file);
      trip.load(*root);
      std::filesystem::remove(stores_folder() / file.filename());
      trip.save(*root);
      EXPECT_EQ(bytes_of(stores_folder() / file.filename()), bytes_of(file));
    }
  }
}

}  // namespace
