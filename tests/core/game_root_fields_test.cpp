// Start values of the root's fields and their access by name.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "../support/game_fixture.h"

namespace {

// In milliseconds, the unit the date fields give, so a field stamped with the start time can be
// compared with it exactly.
constexpr double kStartMs = 1772702130000.0;  // a fixed wall-clock start

// The root is made off the stage.
class GameRootFieldsTest : public GameFixture {
protected:
  GameRootFieldsTest() : GameFixture({.folder = "vp_fields", .start_ms = kStartMs, .random_seed = std::nullopt}) {}

  void SetUp() override {
    GameFixture::SetUp();
    // A fatal assertion in the base SetUp() leaves only that function, so without this check the
    // root would be built on a half-made fixture.
    if (HasFatalFailure()) return;
    // Made after the base SetUp() so that the fixture's start time is in force when the fields
    // that begin at the current time are filled.
    root = std::make_shared<GAME_ROOT>();
  }
  // An unknown name records a failure as well as giving null; null alone would pass for the rows
  // that expect it. ADD_FAILURE() is used because FAIL() cannot stand in a function that returns a
  // value.
  nlohmann::json get(const std::string& name) {
    auto it = root->fields.find(name);
    if (it == root->fields.end()) {
      ADD_FAILURE() << "no field " << name;
      return nullptr;
    }
    return it->second.get();
  }
  // Returns whether the setter accepted the value. An unknown name makes at() throw, which ends
  // the test as failed.
  bool set(const std::string& name, const nlohmann::json& value) { return root->fields.at(name).set(value); }
};

TEST_F(GameRootFieldsTest, StartValuesThatMatter) {
  // Milliseconds, not a year: 2001 is about two seconds after the epoch, the same number getTime()
  // gives for such a field.
  const nlohmann::json distant_past = 2001;
  const struct {
    const char* name;
    // The library reads a braced list as an array, but as an object when each element is a pair
    // led by a string: {1, 1, 2} is an array, while the timer rows with "delay" and "running" are
    // objects.
    nlohmann::json value;
  } cases[] = {
      {"GLB_CASH_AMOUNT", 2200},
      {"GLB_MISE_ID", 2},
      {"GLB_MISE_VALUE", 25},
      {"GLB_BET_MULTIPLIER", 2},
      {"GLB_CREDITS", nullptr},
      {"GLB_LAST_GAIN", nullptr},
      {"GLB_JACKPOT_AMOUNT", 55000},
      {"GLB_JOKER_SC_AMOUNT", 0},
      {"GLB_CLOVER_amount", 200},
      {"GLB_PIGGY_MAX_REACH", 49900},
      {"GLB_LEVEL_XP_PLAYER", 1},
      {"GLB_STAR_AMOUNT", 1},
      {"GLB_ROUND_STEP", 1},
      {"GLB_ARRAY_RANK", nlohmann::json::array()},
      {"GLB_GAMEPLAY_SELECTED", "JACK_OR_BETTER"},
      {"GLB_ARR_REWARD_LEVELUP", {1, 1, 2}},
      {"GLB_TOURNAMENT_GAME", true},
      {"GLB_TOURNAMENT_PRIZE_LIST", {1000000, 300000, 50000, 25000, 0}},
      {"GLB_TOURNAMENT_PRIZE_POOL", 20375000},
      {"GLB_ARRAY_GAINS_BONUS_CONNECT", {800, 950, 1100, 2000, 1200, 1350, 3000}},
      {"GLB_CLASSIC_GAME_LIST_UNLOCKED", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"GLB_DATE_START_TOURNAMENT", distant_past},
      {"GLB_DATE_TOURNAMENT_ROUND_START", distant_past},
      {"GLB_Date_Clover_Game_Start", distant_past},
      {"GLB_Date_last_Deluxe_coin_offer", distant_past},
      {"GLB_very_first_launch_date", distant_past},
      {"GLB_Leaving_date", nullptr},
      {"GLB_Comeback_date", kStartMs},
      {"GLB_lastDate_BonusConnex_claimed", kStartMs},
      {"GLB_lastDate_daily_unlock_game", kStartMs},
      {"GLB_DATE_REFRESH_SCORE_TOURNAMENT", kStartMs},
      {"GLB_Currency_symbol", "€"},
      {"GLB_SUPER_LUCKY_COEFF", 3},
      {"count_refresh_leaderboard", 8},
      {"count_reminder_starter_pack", 10},
      {"currentVersion", "1.4.0"},
      {"SOUNDFX_ON", true},
      {"GLB_DEBUG_MODE", false},
      {"GLB_TIMER_VIP_reward", {{"delay", 1000}, {"repeatCount", 0}, {"running", false}, {"currentCount", 0}}},
      {"OnlaunchApp_Loadbdd", {{"delay", 1000}, {"repeatCount", 2}, {"running", false}, {"currentCount", 0}}},
      {"Board_Container", nullptr},
      {"SO_Rizuzor_values", nullptr},
  };
  // Numbers compare by value across integer and floating types, so 2200 equals 2200.0, but a
  // Boolean does not equal a number: a flag has to come back as true, not 1.
  for (const auto& c : cases) EXPECT_EQ(get(c.name), c.value) << c.name;

  // Fatal on a wrong size, since front(), back() and the index below need the entries to exist.
  // With the start index 2, the third entry has to be 25.
  ASSERT_EQ(root->GLB_ARR_DICO_BET_VALUES.size(), 16u);
  EXPECT_EQ(root->GLB_ARR_DICO_BET_VALUES.front(), 1);
  EXPECT_EQ(root->GLB_ARR_DICO_BET_VALUES.back(), 100000000);
  // The denomination in force is the table's entry at its index.
  EXPECT_EQ(root->GLB_MISE_VALUE, root->GLB_ARR_DICO_BET_VALUES[static_cast<size_t>(root->GLB_MISE_ID)]);
}

// Writes each field's own value back: the setter has to accept it unless the name is listed as
// read-only, and the value has to read the same either way. A new read-only field therefore needs
// its name in the list.
TEST_F(GameRootFieldsTest, EveryFieldRoundTripsByName) {
  // Views of records, display objects, timers, stores and formats are read-only.
  const std::set<std::string> read_only = {"GLB_Arr_DICO_REWARDS",
                                           "GLB_Array_ITEMS_data",
                                           "GLB_Array_BACKGROUND_data",
                                           "GLB_Array_PACKOFCARDS_data",
                                           "GLB_arr_ITEMS_Json",
                                           "GLB_arr_BACKGROUND_Json",
                                           "GLB_arr_PACKOFCARDS_Json",
                                           "GLB_Array_LEADERBOARD_GEN_data",
                                           "GLB_arr_LEADERBOARD_GEN_Json",
                                           "GLB_TMP_Array_LEADERBOARD_YOURANK",
                                           "GLB_TMP_Array_LEADERBOARD_TOP50",
                                           "GLB_TMP_Array_LEADERBOARD_TOP3",
                                           "GLB_Array_IAP_data",
                                           "GLB_arr_IAP_start_Json",
                                           "Board_Container",
                                           "container_table_info_gain",
                                           "Tracing_module",
                                           "Debug_stats_memory_fps",
                                           "GLB_TIMER_VIP_reward",
                                           "OnlaunchApp_Loadbdd",
                                           "application",
                                           "Format_text_reward_amount",
                                           "Format_text_name_reward",
                                           "Format_text_name_gameplay",
                                           "SO_Rizuzor_values",
                                           "SO_TutoStep",
                                           "SO_STATS_MISSION",
                                           "SO_LeavingDate",
                                           "SO_First_Launch_Date",
                                           "SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT",
                                           "SO_DELUXE_COIN_OFFER",
                                           "SO_CONNEC_BONUS_OFFER",
                                           "SO_ITEMS_DICTIONNARY",
                                           "SO_BACKGROUND_DICTIONNARY",
                                           "SO_PACKOFCARDS_DICTIONNARY",
                                           "SO_IAP_DICTIONNARY",
                                           "SO_LEADERBOARD_GEN_DICTIONNARY"};
  // The loop would pass without checking anything on an empty table; a lower bound guards against
  // that and still lets fields be added.
  EXPECT_GE(root->fields.size(), 270u);
  for (const auto& [name, access] : root->fields) {
    const nlohmann::json before = access.get();
    // count() on a set is 0 or 1, so the expected result is true for a writable field and false
    // for a listed one.
    EXPECT_EQ(access.set(before), read_only.count(name) == 0) << name;
    EXPECT_EQ(access.get(), before) << name;
  }
}

// The GLB_ fields declared in the root's header and in the headers of its parts (followed
// through their includes within src/).
std::set<std::string> declared_glb_fields() {
  // The headers are read from the source tree while the test runs, so the tree has to be present
  // at the path built into the test.
  const std::filesystem::path src = std::filesystem::path(VP_TESTS_DIR).parent_path() / "src";
  // Takes quoted includes that start at the first column; system headers in angle brackets are not
  // followed.
  const std::regex include_line(R"re(^#include "([^"]+)")re");
  // Wants a type, the name, then "=", "{" or ";". "int32_t GLB_MISE_ID = 2;" yields GLB_MISE_ID,
  // while a name followed by "(" or a line that starts with "//" yields nothing.
  const std::regex field_line(R"re(^\s*[A-Za-z_][\w:<>, ]*[\s*&](GLB_\w+)\s*(=|\{|;))re");
  std::set<std::string> names, seen;
  std::vector<std::filesystem::path> pending{src / "core" / "game_root.h"};
  while (!pending.empty()) {
    const std::filesystem::path header = pending.back();
    pending.pop_back();
    // Each path is scanned once, so headers that include each other cannot keep the loop going.
    if (!seen.insert(header.string()).second) continue;
    std::ifstream in(header);
    // Not fatal, because ASSERT_TRUE() cannot be used in a function that returns a value; an
    // unreadable header simply adds no names.
    EXPECT_TRUE(in.good()) << header;
    // The match refers to the characters of `line`, so its text has to be copied out with str()
    // before the next getline() overwrites them.
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
      // Include paths are resolved against src/ alone, and one that does not exist there is passed
      // over.
      if (std::regex_search(line, m, include_line) && std::filesystem::exists(src / m[1].str()))
        pending.push_back(src / m[1].str());
      else if (std::regex_search(line, m, field_line))
        names.insert(m[1].str());
    }
  }
  return names;
}

// Goes from the headers to the table: a GLB_ field that is declared but not bound fails here under
// its own name.
TEST_F(GameRootFieldsTest, EveryDeclaredGlbFieldIsBound) {
  const std::set<std::string> declared = declared_glb_fields();
  // The scan finds the fields at all (the root has well over two hundred).
  EXPECT_GE(declared.size(), 200u);
  for (const std::string& name : declared) EXPECT_EQ(root->fields.count(name), 1u) << name << " is not bound";
}

// The writes build on one root, so the fields checked for being unchanged near the end must not be
// set successfully before that point.
TEST_F(GameRootFieldsTest, SettersKeepTheFieldRules) {
  // Amounts in hundredths beyond 32 bits are held whole.
  const nlohmann::json big = int64_t{400000000000};
  for (const char* name : {"GLB_CURRENT_COIN_GAIN", "GLB_recorded_max_bankroll", "GLB_STAT_TOTAL_COIN_EARNED"}) {
    // Stops at a refused write, as the comparison after it would then only show the old value.
    ASSERT_TRUE(set(name, big)) << name;
    EXPECT_EQ(get(name), big) << name;
  }
  // An int field cuts fractions toward zero.
  ASSERT_TRUE(set("GLB_PIGGY_TOTAL_AMOUNT", 106.05));
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 106);
  // A negative value tells cutting from rounding down: -3.7 becomes -3, where floor would give -4.
  ASSERT_TRUE(set("GLB_PIGGY_TOTAL_AMOUNT", -3.7));
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, -3);
  // Untyped fields take a number or a Boolean.
  ASSERT_TRUE(set("GLB_BANNER_LOADED", true));
  EXPECT_EQ(root->GLB_BANNER_LOADED, 1);
  // Set to 1 first, so that the 0 read afterwards can only come from writing false.
  ASSERT_TRUE(set("GLB_IAP_OFFER_LOYAL_N_NEW_USERS", 1));
  ASSERT_TRUE(set("GLB_IAP_OFFER_LOYAL_N_NEW_USERS", false));
  EXPECT_EQ(root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS, 0);
  // A value of the wrong kind is refused and changes nothing.
  EXPECT_FALSE(set("GLB_CASH_AMOUNT", "lots"));
  // One bad element refuses the whole list: the 1 before "two" is not kept, and the array is still
  // empty below.
  EXPECT_FALSE(set("GLB_ARRAY_RANK", {1, "two"}));
  // A field typed as Boolean does not take a number, unlike the untyped ones above.
  EXPECT_FALSE(set("GLB_TOURNAMENT_GAME", 1));
  EXPECT_FALSE(set("GLB_DATE_START_TOURNAMENT", "not a date"));
  EXPECT_EQ(root->GLB_CASH_AMOUNT, 2200);
  EXPECT_TRUE(root->GLB_ARRAY_RANK.empty());
  EXPECT_TRUE(root->GLB_TOURNAMENT_GAME);
  EXPECT_EQ(root->GLB_DATE_START_TOURNAMENT.getTime(), 2001);
  // An unset date is written back as null.
  ASSERT_TRUE(set("GLB_Comeback_date", nullptr));
  // An unset date has NaN as its time, and NaN equals nothing, itself included, so it needs
  // isnan() instead of an equality check.
  EXPECT_TRUE(std::isnan(root->GLB_Comeback_date.getTime()));
}

TEST_F(GameRootFieldsTest, RecordListsShowTheirStoreKeys) {
  // The two store values keep their kinds: "52" comes out as text, and 1.0 as a number equal to
  // the parsed 1.
  root->GLB_Array_PACKOFCARDS_data.push_back({"1", "Classic Cards", StoreValue("52"), StoreValue(1.0)});
  // Four values go in but three keys come out: the empty second one is left out of the record, not
  // shown as null.
  root->GLB_Arr_DICO_REWARDS.push_back({"1", std::nullopt, "ROYAL FLUSH", "800"});
  root->GLB_TMP_Array_LEADERBOARD_TOP3.push_back({"0", "Me", StoreValue(int32_t{1}), 125, "avatar_icon_3"});
  // Comparing the whole list also shows that it held no records before the one added here.
  EXPECT_EQ(get("GLB_Array_PACKOFCARDS_data"),
            nlohmann::json::parse(R"([{"_ID_Item":"1","_Item_name":"Classic Cards","_Qantity":"52","_Unlocked":1}])"));
  EXPECT_EQ(get("GLB_Arr_DICO_REWARDS"),
            nlohmann::json::parse(R"([{"id_hand":"1","name_reward":"ROYAL FLUSH","reward":"800"}])"));
  EXPECT_EQ(get("GLB_TMP_Array_LEADERBOARD_TOP3"),
            nlohmann::json::parse(
                R"([{"_ID_Player":"0","_Player_name":"Me","_Rank":1,"_Score":125,"_Link_avatar":"avatar_icon_3"}])"));
}

TEST_F(GameRootFieldsTest, GameRootPointsAtTheLiveRoot) {
  EXPECT_EQ(game_root(), root.get());
  // The fixture's pointer is the last owner, so this destroys the root, and game_root() has to
  // give null rather than the old address.
  root.reset();
  EXPECT_EQ(game_root(), nullptr);
}

}  // namespace
