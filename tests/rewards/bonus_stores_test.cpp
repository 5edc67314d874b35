// The gift and bonus stores through whole starts: what a first start writes, what later starts
// keep, what a new version opens, how damaged values are read, that a kill mid-save or an early
// deactivate loses nothing, and the daily-unlock check on the root.
#include <fstream>
#include <vector>

#include "../support/game_fixture.h"
#include "rewards/bonus_rules.h"

namespace {

class BonusStoresTest : public GameFixture {
protected:
  BonusStoresTest() : GameFixture({.folder = "vp_bonus"}) {}

  Store& bonus_store() { return services().stores->open(bonus::bonus_store); }
  Store& gift_store() { return services().stores->open(bonus::gift_store); }
  std::string path_of(const std::string& store) const { return data_dir + "/stores/" + store + ".json"; }
  // The next start of the app on the same device, to the main menu.
  GAME_ROOT& restart(double later_ms = 0) {
    install();
    services().manual_clock->advance(later_ms);
    boot_normal();
    return *root;
  }
  static std::vector<int32_t> list_with(std::vector<std::pair<int, int32_t>> states, int32_t rest = 0) {
    std::vector<int32_t> list(18, rest);
    for (auto [i, s] : states) list[static_cast<size_t>(i)] = s;
    return list;
  }
};

TEST_F(BonusStoresTest, FirstStartWritesTheGiftStoreAndLaterStartsKeepBoth) {
  boot_normal();
  const double first_start = root->GLB_Date_last_Deluxe_coin_offer.getTime();
  EXPECT_EQ(gift_store().get("_last_deluxe_offer_renewal").as_date().getTime(), first_start);
  EXPECT_EQ(gift_store().get("_Offervalue_deluxe").as_number(), 400);
  EXPECT_TRUE(bonus_store().values().empty());  // written at the first deactivation only
  root->GLB_connexion_day = 4;
  root->GLB_CLASSIC_GAME_LIST_UNLOCKED[1] = 1;
  const double bonus_claim = root->GLB_lastDate_BonusConnex_claimed.getTime();
  services().lifecycle.raise_deactivate();

  GAME_ROOT& next = restart(3600000);
  EXPECT_EQ(next.GLB_Date_last_Deluxe_coin_offer.getTime(), first_start);
  EXPECT_EQ(next.GLB_lastDate_BonusConnex_claimed.getTime(), bonus_claim);
  EXPECT_EQ(next.GLB_connexion_day, 4);
  EXPECT_EQ(next.GLB_CLASSIC_GAME_LIST_UNLOCKED, list_with({{0, 1}, {1, 1}}));
  EXPECT_FALSE(next.GLB_DAILY_GAME_TO_UNLOCK_READY);
}

// A save replaces the store whole: a process killed while writing it leaves the last complete
// copy, so neither the unlock list nor the 24-hour wait is lost.
TEST_F(BonusStoresTest, AKillMidSaveLosesNothing) {
  boot_normal();
  root->GLB_lastDate_BonusConnex_claimed = Date(start_ms - 5 * 3600000.0);
  root->GLB_CLASSIC_GAME_LIST_UNLOCKED = list_with({{0, 1}, {1, 1}, {2, 1}, {3, 2}});
  services().lifecycle.raise_deactivate();
  install();
  std::ofstream(path_of(bonus::bonus_store) + ".tmp") << "{\"_connexion_day\": ";  // cut off mid-write
  GAME_ROOT& next = restart();
  EXPECT_EQ(next.GLB_lastDate_BonusConnex_claimed.getTime(), start_ms - 5 * 3600000.0);
  EXPECT_EQ(next.GLB_CLASSIC_GAME_LIST_UNLOCKED, list_with({{0, 1}, {1, 1}, {2, 1}, {3, 2}}));
}

TEST_F(BonusStoresTest, DamagedValuesAreMadeSafe) {
  Store& store = bonus_store();
  store.set("_connexion_day", int32_t{11});
  store.set("_lastDate_BonusConnex_claimed", "yesterday");
  store.set("_classic_game_list_unlocked", StoreList{int32_t{1}, int32_t{1}, int32_t{5}});
  store.set("_lastDate_daily_unlock_game", Date(start_ms));
  ASSERT_TRUE(store.flush());
  Store& gift = gift_store();
  gift.set("_last_deluxe_offer_renewal", int32_t{3});
  ASSERT_TRUE(gift.flush());
  boot_normal();
  EXPECT_EQ(root->GLB_connexion_day, 6);
  EXPECT_EQ(root->GLB_lastDate_BonusConnex_claimed.getTime(), start_ms);  // the start value: now
  EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED, list_with({{0, 1}, {1, 1}, {2, 2}}));
  EXPECT_EQ(root->GLB_Date_last_Deluxe_coin_offer.getTime(), start_ms + 2000);  // a fresh wait, stored
  EXPECT_EQ(gift_store().get("_last_deluxe_offer_renewal").as_date().getTime(), start_ms + 2000);
}

TEST_F(BonusStoresTest, NewVersionOpensEveryGameOnlyWithoutAStoredList) {
  struct Case {
    bool stored_list;
    std::vector<int32_t> expected;
  };
  for (const Case& c : {Case{true, list_with({{0, 1}, {1, 1}, {2, 2}})}, Case{false, std::vector<int32_t>(18, 1)}}) {
    SCOPED_TRACE(c.stored_list);
    std::filesystem::remove_all(data_dir + "/stores");
    install();
    if (c.stored_list) {
      Store& store = bonus_store();
      store.set("_classic_game_list_unlocked", bonus::to_store_list(list_with({{0, 1}, {1, 1}, {2, 2}})));
      ASSERT_TRUE(store.flush());
    }
    Store& tuto = services().stores->open("TutoStep");
    tuto.set("Tutostep_number", int32_t{3});
    ASSERT_TRUE(tuto.flush());
    services().files->write_text("Preferences/version.txt", "1.3.0");
    boot();
    advance(2000);
    EXPECT_TRUE(root->GLB_Is_New_Version);
    EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED, c.expected);
  }
}

TEST_F(BonusStoresTest, DailyCheckStepsOnceAndMovesItsDate) {
  struct Case {
    const char* what;
    std::vector<int32_t> before, after;
    bool flag_after;
  };
  const std::vector<Case> cases{
      {"several days away", list_with({{0, 1}, {1, 1}}), list_with({{0, 1}, {1, 1}, {2, 2}}), true},
      {"a game already waits", list_with({{0, 1}, {1, 2}}), list_with({{0, 1}, {1, 2}}), true},
      {"all eighteen open", std::vector<int32_t>(18, 1), std::vector<int32_t>(18, 1), false},
  };
  boot_normal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root->GLB_CLASSIC_GAME_LIST_UNLOCKED = c.before;
    root->GLB_DAILY_GAME_TO_UNLOCK_READY = false;
    root->GLB_lastDate_daily_unlock_game = Date(Date().getTime() - 4 * 86400000.0);
    root->CHECK_DATE_LAST_DAILY_UNLOCK_GAME();
    EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED, c.after);
    EXPECT_EQ(root->GLB_DAILY_GAME_TO_UNLOCK_READY, c.flag_after);
    EXPECT_EQ(root->GLB_lastDate_daily_unlock_game.getTime(), Date().getTime());
    root->CHECK_DATE_LAST_DAILY_UNLOCK_GAME();  // the same day: nothing more
    EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED, c.after);
  }
}

// Nothing opens over the terms: the reminders wait for the end of the first use.
TEST_F(BonusStoresTest, RemindersWaitForTheEndOfTheFirstUse) {
  boot();
  advance(2000);
  ASSERT_NE(root->getChildByName("Popup_presentation_Slides"), nullptr);
  root->GLB_TOURNAMENT_GAME = false;
  root->GLB_lastDate_BonusConnex_claimed = Date(start_ms - 3 * 86400000.0);
  root->GLB_Date_last_Deluxe_coin_offer = Date::distant_past();
  advance(90000);
  EXPECT_TRUE(root->GLB_BONUS_CONNEXION_READY);
  EXPECT_EQ(root->getChildByName("popup_bonusconnect"), nullptr);
  EXPECT_EQ(root->getChildByName("popup_Gift_notice"), nullptr);
  root->GLB_Tutostep_number = 3;  // as once the terms are accepted
  advance(1000);
  EXPECT_NE(root->getChildByName("popup_bonusconnect"), nullptr);
}

}  // namespace
