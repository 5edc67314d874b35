// What the loaders of the game-state stores make of present, absent and absurd keys.
#include <nlohmann/json.hpp>

#include "core/stores_read.h"
#include "startup_fixture.h"

namespace {

using nlohmann::json;

// Default name cases below expect "PLayer ABCDE", which takes the first five characters of this
// id, so changing the id changes those rows too.
const char* const player_id = "ABCDE012-3456-789A-BCDE-F0123456789A";

// The tests put keys on the device with seed(), then have loaded() read them into a fresh
// GAME_ROOT. Nothing is wiped between two seeds of one test unless it calls wipe_stores().
class StoresPresenceTest : public StartupFixture {
protected:
  // Writes the keys of a JSON object (in the stores' JSON form) into a store on the device.
  void seed(const std::string& store, const std::string& object) {
    std::map<std::string, StoreValue> values;
    // A failed ASSERT returns from seed() only, not from the test that called it. The streamed
    // object shows which literal did not decode.
    ASSERT_TRUE(store_json::decode(object, values)) << object;
    Store& s = services().stores->open(store);
    for (auto& [key, value] : values) s.set(key, value);
    // loaded() replaces the Stores object and reads the folder again, so the keys have to be on
    // the device before this returns.
    ASSERT_TRUE(s.flush());
  }
  // Stores opened afresh from the device, as by a new start.
  void reopen_stores() { services().stores = std::make_unique<Stores>(services().stores->folder()); }
  // The folder goes first and the Stores object after it, so that neither files nor values held in
  // memory reach the next case.
  void wipe_stores() {
    std::filesystem::remove_all(services().stores->folder());
    reopen_stores();
  }
  // Runs the three loaders on a new root, as a start on the present device. The core values come
  // first because the default player name, set by the statistics load, is built from the player
  // id. The reference holds until the next call replaces the root.
  GAME_ROOT& loaded() {
    reopen_stores();
    root = std::make_shared<GAME_ROOT>();
    root->INIT_or_COLLECT_RIZUZORVALUES();
    root->LOAD_STATS_STATUS();
    root->SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT();
    return *root;
  }
  // Gives the field as JSON, so one table can check numbers, flags and texts. In a JSON comparison
  // 55000 equals 55000.0, but false does not equal 0, so a flag has to be expected as a flag.
  json field(const std::string& name) { return root->fields.at(name).get(); }
};

// One stored object and the one field to check after it. To check two fields of the same object,
// the table repeats the object in two rows, as for the clovers and the capacity.
struct PresenceCase {
  const char* name;
  const char* store;
  const char* stored;  // the store's keys besides a cash and a player id in "Rizuzor_values"
  const char* field;
  json expected;
};

TEST_F(StoresPresenceTest, PresenceRulesAndAbsurdValues) {
  const char* core = "Rizuzor_values";
  const char* stats = "So_Stats_n_mission";
  const char* tournament = "SO_date_refresh_LBoard_tournament";
  // Some keys count only beside a leading key: 10 clovers read as 200 without "piggy_max_reach", a
  // mission score of 3 reads as 0 without "mission_id", and a name is dropped without its avatar.
  // Absent and unsound may differ as well: without "Joker_sc" the load gives 1 joker, with a list
  // in it 0.
  const PresenceCase cases[] = {
      // A legacy core store with a cash only.
      {"legacy store: jackpot", core, "{}", "GLB_JACKPOT_AMOUNT", 55000},
      {"legacy store: one joker", core, "{}", "GLB_JOKER_SC_AMOUNT", 1},
      {"legacy store: no rating reward", core, "{}", "GLB_RATEBOX_STATUS", false},
      {"legacy store: no purchases", core, "{}", "GLB_PURCHASE_AMOUNT", 0},
      {"jokers cut to whole", core, R"({"Joker_sc": 2.7})", "GLB_JOKER_SC_AMOUNT", 2},
      {"cash keeps its fraction", core, R"({"Cash_amount": 1234.56})", "GLB_CASH_AMOUNT", 1234.56},
      {"stored rating reward", core, R"({"Ratebox_status": true})", "GLB_RATEBOX_STATUS", true},
      // Values a damaged or edited file made absurd.
      {"cash not a number", core, R"({"Cash_amount": "lots"})", "GLB_CASH_AMOUNT", 1800},
      {"cash NaN", core, R"({"Cash_amount": {"$double": "NaN"}})", "GLB_CASH_AMOUNT", 1800},
      {"cash negative", core, R"({"Cash_amount": -50})", "GLB_CASH_AMOUNT", 1800},
      {"jackpot a text", core, R"({"Jackpot": "55200"})", "GLB_JACKPOT_AMOUNT", 55000},
      {"jokers a list", core, R"({"Joker_sc": [1, 2]})", "GLB_JOKER_SC_AMOUNT", 0},
      {"flag a text", core, R"({"Personalized_ads": "false"})", "GLB_PERSONALIZED_ADS", false},
      {"counter beyond 32 bits", core, R"({"Win_hand_total": 1e12})", "GLB_WIN_HANDS_TOTAL", 0},
      // Statistics: always-read keys, the clover tested on the piggy capacity, the groups.
      {"absent counter", stats, "{}", "GLB_STAT_PAIR_CLASSIC", 0},
      {"stored counter", stats, R"({"pair_classic": 12})", "GLB_STAT_PAIR_CLASSIC", 12},
      {"clovers without capacity", stats, R"({"clover_amount_total": 10})", "GLB_CLOVER_amount", 200},
      {"clovers with capacity", stats, R"({"clover_amount_total": 10, "piggy_max_reach": 60000})", "GLB_CLOVER_amount",
       10},
      {"capacity with clovers", stats, R"({"clover_amount_total": 10, "piggy_max_reach": 60000})",
       "GLB_PIGGY_MAX_REACH", 60000},
      {"capacity zero", stats, R"({"piggy_max_reach": 0})", "GLB_PIGGY_MAX_REACH", 49900},
      {"mission without its key", stats, R"({"mission_score": 3})", "GLB_MISSION_SCORE", 0},
      {"mission group", stats, R"({"mission_id": 4, "mission_score": 3})", "GLB_MISSON_ID", 4},
      {"mission that does not exist", stats, R"({"mission_id": 9})", "GLB_MISSON_ID", 1},
      {"level group", stats, R"({"level_star_amount": 6, "level_current_xp_player": 7})", "GLB_LEVEL_XP_PLAYER", 7},
      {"level zero", stats, R"({"level_star_amount": 6, "level_current_xp_player": 0})", "GLB_LEVEL_XP_PLAYER", 1},
      {"card back", stats, R"({"linkage_backcard": "SPRITE_Backcard_v5", "linkage_card_style": "v2"})",
       "GLB_LINKAGE_BACKCARD", "SPRITE_Backcard_v5"},
      {"card style with the back", stats, R"({"linkage_backcard": "SPRITE_Backcard_v5", "linkage_card_style": "v2"})",
       "GLB_CARD_VERSION_STYLE", "v2"},
      {"card style alone", stats, R"({"linkage_card_style": "v2"})", "GLB_CARD_VERSION_STYLE", "v1"},
      {"unknown card back", stats, R"({"linkage_backcard": "SPRITE_Backcard_v16"})", "GLB_LINKAGE_BACKCARD",
       "SPRITE_Backcard_v1"},
      {"avatar", stats, R"({"linkage_avatar": "avatar_icon_15", "name_avatar": "Lucky ace"})", "GLB_AVATAR_ICON",
       "avatar_icon_15"},
      {"name with the avatar", stats, R"({"linkage_avatar": "avatar_icon_15", "name_avatar": "Lucky ace"})",
       "GLB_NAME_AVATAR", "Lucky ace"},
      {"missing avatar: default name", stats, R"({"name_avatar": "Lucky ace"})", "GLB_NAME_AVATAR", "PLayer ABCDE"},
      {"avatar path", stats, R"({"linkage_avatar": "../avatar_icon_1"})", "GLB_AVATAR_ICON", "avatar_icon_3"},
      {"avatar number padded", stats, R"({"linkage_avatar": "avatar_icon_03"})", "GLB_AVATAR_ICON", "avatar_icon_3"},
      {"name not a text", stats, R"({"linkage_avatar": "avatar_icon_2", "name_avatar": 7})", "GLB_NAME_AVATAR",
       "PLayer ABCDE"},
      {"bankroll beyond 32 bits", stats, R"({"recorded_max_bankroll": 5000000000})", "GLB_recorded_max_bankroll",
       5000000000LL},
      {"coin total a text", stats, R"({"total_coin_earned": "many"})", "GLB_STAT_TOTAL_COIN_EARNED", 0},
      // Tournament: each absent or unsound key leaves its field.
      {"tournament score", tournament, R"({"tournament_score_player": 420})", "GLB_TOURNAMENT_SCORE_PLAYER", 420},
      {"tournament absent key", tournament, R"({"tournament_score_player": 420})", "GLB_REBOOT_TOURNAMENT_DATE", true},
      {"tournament start", tournament, R"({"date_start_tournament": {"$date": 1700000000000}})",
       "GLB_DATE_START_TOURNAMENT", 1700000000000LL},
      {"tournament start not a date", tournament, R"({"date_start_tournament": 1700000000000})",
       "GLB_DATE_START_TOURNAMENT", 2001},
      {"tournament rounds negative", tournament, R"({"tournament_round_amount_player": -4})",
       "GLB_ROUND_AMOUNT_TOURNAMENT", 0},
  };
  for (const PresenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    wipe_stores();
    // The stored cash makes this a used device. On a bare one the first-run values would apply,
    // with 0 jokers where the legacy row expects 1.
    seed(core, std::string(R"({"Cash_amount": 2500, "User_ID": ")") + player_id + "\"}");
    // For the core store this adds to the keys just written, and a key given twice takes the later
    // value: {"Cash_amount": -50} replaces the 2500 while the player id stays.
    seed(c.store, c.stored);
    loaded();
    EXPECT_EQ(field(c.field), c.expected);
  }
}

// The first core-value load on a bare device writes and returns the first-run values.
TEST_F(StoresPresenceTest, FirstRunWritesTheElevenValues) {
  // Nothing is seeded, so the load meets the empty folder the fixture leaves.
  GAME_ROOT& game = loaded();
  const std::string id = game.GLB_User_ID;
  EXPECT_EQ(game.GLB_CASH_AMOUNT, 1800);
  EXPECT_TRUE(stored::is_player_id(StoreValue(game.GLB_User_ID)));
  EXPECT_EQ(game.GLB_JACKPOT_AMOUNT, 55000);
  EXPECT_EQ(game.GLB_JOKER_SC_AMOUNT, 0);
  // Reading the folder again shows that the load itself saved the values, with no deactivate in
  // between.
  reopen_stores();
  const Store& store = services().stores->open("Rizuzor_values");
  EXPECT_EQ(store.values().size(), 11u);
  EXPECT_EQ(store.get("User_ID"), StoreValue(id));
  // Cash and jokers are compared as doubles, the type in which their store holds them.
  EXPECT_EQ(store.get("Cash_amount"), StoreValue(1800.0));
  EXPECT_EQ(store.get("Joker_sc"), StoreValue(0.0));
}

// A cash without a usable id gets a new id (never an empty one), kept at once.
TEST_F(StoresPresenceTest, CashWithoutAnIdGetsANewOne) {
  // In turn: no id key at all, an empty text, a number, and a text that does not have the form of
  // an id.
  for (const char* stored_id : {"", R"("User_ID": "")", R"("User_ID": 12)", R"("User_ID": "<b>me</b>")"}) {
    SCOPED_TRACE(stored_id);
    wipe_stores();
    // The comma is added only when a key follows, since the object has to stay valid JSON: the
    // first case gives {"Cash_amount": 900}.
    seed("Rizuzor_values", std::string(R"({"Cash_amount": 900)") + (*stored_id ? ", " : "") + stored_id + "}");
    GAME_ROOT& game = loaded();
    // The cash stays 900, so replacing the id does not fall back to the first-run 1800.
    EXPECT_EQ(game.GLB_CASH_AMOUNT, 900);
    EXPECT_TRUE(stored::is_player_id(StoreValue(game.GLB_User_ID))) << game.GLB_User_ID;
    reopen_stores();
    EXPECT_EQ(services().stores->open("Rizuzor_values").get("User_ID"), StoreValue(game.GLB_User_ID));
  }
}

// On a new version a stored rating reward reads as not paid, so the prompt may come again.
TEST_F(StoresPresenceTest, NewVersionReadsTheRatingRewardAsUnpaid) {
  seed("Rizuzor_values", R"({"Cash_amount": 900, "Ratebox_status": true})");
  // The steps of loaded() are repeated by hand here because the version flag has to be set after
  // the root is made and before the core values load.
  reopen_stores();
  root = std::make_shared<GAME_ROOT>();
  root->GLB_Is_New_Version = true;
  root->INIT_or_COLLECT_RIZUZORVALUES();
  EXPECT_FALSE(root->GLB_RATEBOX_STATUS);
}

// Without an avatar the load draws one of the fifteen and names the player after the id.
TEST_F(StoresPresenceTest, MissingAvatarDrawsOneOfFifteen) {
  seed("Rizuzor_values", std::string(R"({"Cash_amount": 900, "User_ID": ")") + player_id + "\"}");
  // The two draws sit at the ends of the range: 0 gives the first icon, and 0.999 * 15 = 14.985
  // falls in the fifteenth.
  for (double u : {0.0, 0.999}) {
    GAME_ROOT& game = loaded();
    // Queued only after loaded(), whose own statistics load draws an avatar too and would use up
    // the value. The store still has no avatar, so the second load draws again, this time from the
    // queue.
    services().random.queue({u});
    game.LOAD_STATS_STATUS();
    EXPECT_EQ(game.GLB_NAME_AVATAR, "PLayer ABCDE");
    EXPECT_EQ(game.GLB_AVATAR_ICON, u == 0 ? "avatar_icon_1" : "avatar_icon_15");
  }
}

}  // namespace
