// A deactivate writes every store of the game state, key by key from its field, and a restart
// reads the same values back.
#include <nlohmann/json.hpp>

#include "startup_fixture.h"

namespace {

using nlohmann::json;

// How a key's value is held in its store.
enum class Kind { Double, Int, Bool, Text, Date };

// Ties a key in a store to the field it is saved from and loaded into. The same value is set into
// the field, looked for in the store and expected again after the restart.
struct LayoutKey {
  const char* store;
  const char* key;
  const char* field;
  Kind kind;
  // Dates stand here as milliseconds, the form in which stored_as() gives them back.
  json value;  // set into the field before the deactivate
};

// The moment of the deactivate, which the layout's two dates are counted back from. It has to lie
// after the start, or the play time worked out from it would be negative.
const double leave_ms = Date::local(2026, 2, 5, 10, 20, 0).getTime();

// Lists the keys that are saved from a field. A new key in a store needs a row here and a higher
// key count in the round-trip test.
std::vector<LayoutKey> layout() {
  const char* core = "Rizuzor_values";
  const char* stats = "So_Stats_n_mission";
  const char* tour = "SO_date_refresh_LBoard_tournament";
  // Values that depend on each other have to fit the load rules: the clovers need the piggy
  // capacity beside them, the mission score its id and the name its avatar. The reboot flag is
  // false because an absent key would leave it true. The coin total and the bankroll exceed 32
  // bits and are therefore of Kind::Double.
  std::vector<LayoutKey> keys = {
      {core, "Cash_amount", "GLB_CASH_AMOUNT", Kind::Double, 1234.56},
      {core, "User_ID", "GLB_User_ID", Kind::Text, "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"},
      {core, "Deal_machine_click", "GLB_DEAL_MACHINE_CLICK", Kind::Int, 3},
      {core, "Ratebox_status", "GLB_RATEBOX_STATUS", Kind::Bool, true},
      {core, "Personalized_ads", "GLB_PERSONALIZED_ADS", Kind::Bool, true},
      {core, "Jackpot", "GLB_JACKPOT_AMOUNT", Kind::Double, 61234.75},
      {core, "Win_hand_total", "GLB_WIN_HANDS_TOTAL", Kind::Int, 41},
      {core, "Win_double_total", "GLB_WIN_DOUBLE_TOTAL", Kind::Int, 17},
      {core, "Purchase_amount", "GLB_PURCHASE_AMOUNT", Kind::Int, 2},
      {core, "No_more_ads", "GLB_NO_MORE_ADS", Kind::Int, 1},
      {core, "Joker_sc", "GLB_JOKER_SC_AMOUNT", Kind::Double, 4},
      {stats, "total_coin_earned", "GLB_STAT_TOTAL_COIN_EARNED", Kind::Double, 5000000123LL},
      {stats, "recorded_max_bankroll", "GLB_recorded_max_bankroll", Kind::Double, 3000000000LL},
      {stats, "clover_amount_total", "GLB_CLOVER_amount", Kind::Int, 137},
      {stats, "piggy_amount_total", "GLB_PIGGY_TOTAL_AMOUNT", Kind::Int, 2490},
      {stats, "piggy_max_reach", "GLB_PIGGY_MAX_REACH", Kind::Int, 60000},
      {stats, "mission_id", "GLB_MISSON_ID", Kind::Int, 4},
      {stats, "mission_score", "GLB_MISSION_SCORE", Kind::Int, 2},
      {stats, "level_star_amount", "GLB_STAR_AMOUNT", Kind::Int, 36},
      {stats, "level_current_xp_player", "GLB_LEVEL_XP_PLAYER", Kind::Int, 9},
      {stats, "linkage_backcard", "GLB_LINKAGE_BACKCARD", Kind::Text, "SPRITE_Backcard_v7"},
      {stats, "linkage_background", "GLB_LINKAGE_BACKGROUND", Kind::Text, "SPRITE_Backcard_v1"},
      {stats, "linkage_card_style", "GLB_CARD_VERSION_STYLE", Kind::Text, "v2"},
      {stats, "linkage_avatar", "GLB_AVATAR_ICON", Kind::Text, "avatar_icon_12"},
      {stats, "name_avatar", "GLB_NAME_AVATAR", Kind::Text, "Lucky ace"},
      {"SO_LeavingDate", "Ads_per_session", "GLB_TOTAL_ADS_REWARDED", Kind::Int, 5},
      {"SO_LeavingDate", "total_ads_interstitial", "GLB_TOTAL_ADS_INTERSTITIAL", Kind::Int, 8},
      {"SO_LeavingDate", "clover_game_extended", "GLB_CLOVER_GAME_EXTEND", Kind::Int, 1},
      {"SO_First_Launch_Date", "very_first_launch_date", "GLB_very_first_launch_date", Kind::Date, leave_ms - 86400000},
      {tour, "date_start_tournament", "GLB_DATE_START_TOURNAMENT", Kind::Date, leave_ms - 3600000},
      {tour, "tournament_score_player", "GLB_TOURNAMENT_SCORE_PLAYER", Kind::Int, 880},
      {tour, "tournament_round_amount_player", "GLB_ROUND_AMOUNT_TOURNAMENT", Kind::Int, 4},
      {tour, "tournament_reboot", "GLB_REBOOT_TOURNAMENT_DATE", Kind::Bool, false},
      {tour, "tournament_running", "GLB_TOURNAMENT_RUNNING", Kind::Bool, true},
  };
  // The hand counters and the other counters read on every load.
  const std::pair<const char*, const char*> counters[] = {
      {"pair_classic", "GLB_STAT_PAIR_CLASSIC"},
      {"two_pair_classic", "GLB_STAT_2_PAIR_CLASSIC"},
      {"three_of_kind_classic", "GLB_STAT_3_OF_KIND_CLASSIC"},
      {"straight_classic", "GLB_STAT_STRAIGHT_CLASSIC"},
      {"flush_classic", "GLB_STAT_FLUSH_CLASSIC"},
      {"full_house_classic", "GLB_STAT_FULL_HOUSE_CLASSIC"},
      {"four_of_kind_classic", "GLB_STAT_4_OF_KIND_CLASSIC"},
      {"straight_flush_classic", "GLB_STAT_STRAIGHT_FLUSH_CLASSIC"},
      {"nat_roy_flush_classic", "GLB_STAT_NAT_ROY_FLUSH_CLASSIC"},
      {"loose_classic", "GLB_STAT_LOOSE_CLASSIC"},
      {"win_classic", "GLB_STAT_WIN_CLASSIC"},
      {"double_win", "GLB_STAT_DOUBLE_WIN"},
      {"double_loose", "GLB_STAT_DOUBLE_LOOSE"},
      {"max_x_double", "GLB_STAT_MAX_X_DOUBLE"},
      {"three_of_kind_wild", "GLB_STAT_3_OF_KIND_WILD"},
      {"straight_wild", "GLB_STAT_STRAIGHT_WILD"},
      {"flush_wild", "GLB_STAT_FLUSH_WILD"},
      {"full_house_wild", "GLB_STAT_FULL_HOUSE_WILD"},
      {"four_of_kind_wild", "GLB_STAT_4_OF_KIND_WILD"},
      {"straight_flush_wild", "GLB_STAT_STRAIGHT_FLUSH_WILD"},
      {"five_of_kind_wild", "GLB_STAT_5_OF_KIND_WILD"},
      {"roy_flush_wild", "GLB_STAT_ROY_FLUSH_WILD"},
      {"four_deuces_wild", "GLB_STAT_4_DEUCES_WILD"},
      {"lucky_clover_accessed", "GLB_LUCKY_CLOVER_ACCESSED"},
      {"clover_game_amount", "GLB_CLOVER_GAME_ENTRANCE"},
      {"clover_player_gain_max", "GLB_clover_player_gain_max"},
  };
  // The 26 counters get 100 to 125, each its own number, so two keys wired to each other's fields
  // would show.
  int n = 100;
  for (const auto& [key, field] : counters) keys.push_back({stats, key, field, Kind::Int, n++});
  return keys;
}

// The stored value as the plain JSON of a field; null when its type is not the layout's.
json stored_as(const StoreValue& v, Kind kind) {
  // Numbers are tested for the exact type held, because as_number() serves both double and int32_t
  // and would hide a swap. A joker count of 4 saved as int32_t comes out null, which equals no
  // value in the layout.
  switch (kind) {
    case Kind::Double:
      return std::holds_alternative<double>(v.v) ? json(v.as_number()) : json();
    case Kind::Int:
      return std::holds_alternative<int32_t>(v.v) ? json(v.as_number()) : json();
    case Kind::Bool:
      return v.is_bool() ? json(v.as_bool()) : json();
    case Kind::Text:
      return v.is_text() ? json(v.as_text()) : json();
    case Kind::Date:
      return v.is_date() ? json(v.as_date().getTime()) : json();
  }
  // Each Kind returns above; this line only gives the function a result on every path.
  return json();
}

// SetUp() prepares a device that has been played on before, and normal_start() then boots the game
// from it. A test may call normal_start() again after install() to play a restart.
class StoresRoundTripTest : public StartupFixture {
protected:
  // A normal start that has reached the main menu's road.
  GAME_ROOT& normal_start() {
    GAME_ROOT& game = boot();
    // These two seconds count in the expected times: the play time below starts at start_ms +
    // 2000, and the time away includes them.
    advance(2000);
    return game;
  }
  void SetUp() override {
    StartupFixture::SetUp();
    // The start must not count as a new version, because the stored rating reward would then read
    // back as false.
    ASSERT_TRUE(services().files->write_text("Preferences/version.txt", "1.4.0"));
    Store& step = services().stores->open("TutoStep");
    step.set("Tutostep_number", int32_t{3});
    ASSERT_TRUE(step.flush());
    // A key of an older layout, dropped by the next save.
    Store& stats = services().stores->open("So_Stats_n_mission");
    stats.set("old_key", int32_t{1});
    ASSERT_TRUE(stats.flush());
    // Comes last, so that the start finds the files and stores written above.
    install();
  }
};

TEST_F(StoresRoundTripTest, DeactivateWritesEveryKeyAndARestartReadsItBack) {
  const std::vector<LayoutKey> keys = layout();
  GAME_ROOT& game = normal_start();
  // Fields are set only after the start, whose loads would overwrite them. ASSERT stops the test
  // before a half-filled state is saved.
  for (const LayoutKey& k : keys) ASSERT_TRUE(game.fields.at(k.field).set(k.value)) << k.field;
  // The clock has to be moved before the deactivate, which stamps the leaving date and the refresh
  // date with it.
  services().manual_clock->set(leave_ms);
  services().lifecycle.raise_deactivate();

  install();  // the next start reads the device
  std::map<std::string, size_t> count;
  for (const LayoutKey& k : keys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(stored_as(services().stores->open(k.store).get(k.key), k.kind), k.value);
    // The rows per store are counted to be held against the number of keys in the store: equal
    // numbers leave no room for a key outside the layout.
    ++count[k.store];
  }
  // Exactly the layout's keys: the leaving date and the play times, the refresh date besides.
  EXPECT_EQ(services().stores->open("Rizuzor_values").values().size(), 11u);
  // 14 keys listed one by one and 26 counters. The "old_key" from SetUp() would make it 41, so
  // this also shows that a save drops keys it does not know.
  EXPECT_EQ(services().stores->open("So_Stats_n_mission").values().size(), 40u);
  EXPECT_EQ(count["So_Stats_n_mission"], 40u);
  EXPECT_EQ(services().stores->open("SO_LeavingDate").values().size(), 6u);
  EXPECT_EQ(services().stores->open("SO_First_Launch_Date").values().size(), 1u);
  // Five keys from the layout and "date_refresh_score", which the save stamps itself.
  EXPECT_EQ(services().stores->open("SO_date_refresh_LBoard_tournament").values().size(), 6u);
  const Store& leaving = services().stores->open("SO_LeavingDate");
  EXPECT_EQ(leaving.get("LeavingDate"), StoreValue(Date(leave_ms)));
  EXPECT_EQ(services().stores->open("SO_date_refresh_LBoard_tournament").get("date_refresh_score"),
            StoreValue(Date(leave_ms)));
  // Seconds from the end of normal_start() to the deactivate. The last session is stored as this
  // double, the total as a whole int32_t.
  const double stay_s = (leave_ms - (start_ms + 2000)) / 1000;
  EXPECT_EQ(leaving.get("Time_Played_last_session"), StoreValue(stay_s));
  EXPECT_EQ(leaving.get("Total_time_played"), StoreValue(static_cast<int32_t>(stay_s)));

  services().manual_clock->set(leave_ms + 60000);
  GAME_ROOT& again = normal_start();
  for (const LayoutKey& k : keys) {
    SCOPED_TRACE(k.field);
    // Read after a complete start, so the start itself must leave the loaded values as they are.
    EXPECT_EQ(again.fields.at(k.field).get(), k.value);
  }
  EXPECT_EQ(again.GLB_Leaving_date.getTime(), leave_ms);
  EXPECT_EQ(again.GLB_total_time_played, static_cast<int32_t>(stay_s));
  // One minute between the deactivate and the restart, and the 2 seconds normal_start() advances:
  // 62000 ms.
  EXPECT_EQ(again.GLB_last_time_elapsed_when_away, 62);
}

// Each stretch of play joins the total once, however often the leaving date is saved.
TEST_F(StoresRoundTripTest, PlayTimeIsCountedOncePerStretch) {
  GAME_ROOT& game = normal_start();  // the stretch starts at the start's road
  advance(60000);
  // A save in the middle of a stretch. The next one may add only the 30 seconds since, for a total
  // of 90; adding the whole stretch again would give 150.
  game.SO_SAVE_LEAVING_DATE();  // a rewarded video
  EXPECT_EQ(game.GLB_total_time_played, 60);
  advance(30000);
  services().lifecycle.raise_deactivate();
  EXPECT_EQ(game.GLB_total_time_played, 90);
  // The session time covers the whole stretch and does not begin again at the save in between.
  EXPECT_EQ(game.GLB_Timeplayed_Session, 90);
  advance(600000);  // away: not play time
  // Coming back begins a new stretch, so the next deactivate adds 10 seconds to the 90. With the
  // 600 seconds away it would be 700.
  services().lifecycle.raise_activate();
  advance(10000);
  services().lifecycle.raise_deactivate();
  EXPECT_EQ(game.GLB_total_time_played, 100);
  EXPECT_EQ(services().stores->open("SO_LeavingDate").get("Total_time_played"), StoreValue(int32_t{100}));
}

}  // namespace
