// The shop catalogue and its store, what every product grants, the saves right after a grant,
// and the close that runs once.
#include <cmath>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "services/popup_iap.h"
#include "services/shop_catalogue.h"
#include "ui/open_screen.h"

namespace {

class ShopTest : public GameFixture {
protected:
  ShopTest() : GameFixture({.folder = "vp_shop"}) {}
  // A new device: nothing stored.
  void fresh_device() {
    root.reset();
    reset_services();
    std::filesystem::remove_all(data_dir);
    install();
  }
  POPUP_IAP* shop() const { return find_screen<POPUP_IAP>(*root); }
  void open_shop() {
    root->CONSTRUCT_POPUP_IAP();
    setup_queue().drain();
    ASSERT_NE(shop(), nullptr);
  }
  static StoreValue stored_row(const std::string& id, const std::string& amount, const std::string& purchased) {
    StoreRecord r;
    r["_ID_icon"] = StoreValue(id);
    r["_Title_item"] = StoreValue(amount);
    r["_Description"] = StoreValue("edited");
    r["_Linkage"] = StoreValue("iap_icon_value_1");
    r["_Purchased"] = StoreValue(purchased);
    r["_Price"] = StoreValue("buy");
    return StoreValue(std::move(r));
  }
  static void put_catalogue(StoreList rows) {
    Store& store = services().stores->open("ARRAY_IAP_DICTIONNARY");
    store.set("Array_IAP_data", StoreValue(std::move(rows)));
    store.flush();
  }
};

TEST_F(ShopTest, FirstStartBuildsTheSixPacksAndWritesTheirStore) {
  boot_normal();
  const std::vector<std::string> ids{"id_iap_value1", "id_iap_value2", "id_iap_value33",
                                     "id_iap_value4", "id_iap_value5", "id_iap_value6"};
  ASSERT_EQ(root->GLB_Array_IAP_data.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(root->GLB_Array_IAP_data[i].ID_icon, ids[i]) << i;
  EXPECT_EQ(root->GLB_Array_IAP_data[2].Linkage, "iap_icon_value_3");
  EXPECT_EQ(root->GLB_Array_IAP_data[5].Description, "");
  EXPECT_EQ(root->Find_matching_IAP_ID("id_iap_value33"), 2);
  EXPECT_EQ(root->Find_matching_IAP_ID("id_iap_piggy"), -1);
  const StoreList& stored = services().stores->open("ARRAY_IAP_DICTIONNARY").get("Array_IAP_data").as_list();
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[0].as_record().at("_Title_item").as_text(), "5400000");
}

// A new version keeps each stored purchase mark by product id and drops ids the table lacks;
// every other text comes from the table.
TEST_F(ShopTest, NewVersionKeepsPurchaseMarksByIdAndDropsUnknownIds) {
  put_catalogue({stored_row("id_iap_value4", "1", "1"), stored_row("id_iap_gone", "99", "1")});
  add_root();
  root->GLB_Is_New_Version = true;
  root->INIT_GLB_ARRAY_IAP_DICTIONNARY();
  const auto& rows = root->GLB_Array_IAP_data;
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Purchased, i == 3 ? "1" : "0") << i;
    EXPECT_NE(rows[i].ID_icon, "id_iap_gone");
  }
  EXPECT_EQ(rows[3].Title_item, "135000");
  EXPECT_EQ(rows[3].Description, "75% Bonus !");
  // The same store on the same version is taken as it is.
  root->GLB_Is_New_Version = false;
  put_catalogue({stored_row("id_iap_value4", "1", "1")});
  root->INIT_GLB_ARRAY_IAP_DICTIONNARY();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Description, "edited");
}

// An edited catalogue changes neither what a pack pays nor its notice; a pack missing from the
// catalogue (index -1) still pays from the built-in table.
TEST_F(ShopTest, PacksPayTheirBuiltInAmountWhateverTheStoredCatalogueSays) {
  for (const char* amount : {"abc", "1e400", "-5", ""}) {
    fresh_device();
    put_catalogue({stored_row("id_iap_value1", amount, "0")});
    boot_normal();
    const double before = root->GLB_CASH_AMOUNT;
    root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_value1");
    setup_queue().drain();
    EXPECT_EQ(root->GLB_CASH_AMOUNT, before + 5400000) << amount;
    EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), "5400000") << amount;
    ASSERT_EQ(root->Find_matching_IAP_ID("id_iap_value2"), -1);
    root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_value2");
    EXPECT_EQ(root->GLB_CASH_AMOUNT, before + 5400000 + 1500000) << amount;
  }
}

struct GrantCase {
  const char* id;
  double cash;    // added to the cash
  double jokers;  // added to the jokers
  bool piggy_emptied;
  const char* notice;  // "" for none
  const char* icon;
};

// Every product id, with a piggy of 4321 and a lost double-up rescue not open.
TEST_F(ShopTest, EveryProductGrantsWhatItSells) {
  const GrantCase cases[] = {
      {"id_iap_value1", 5400000, 0, false, "5400000", "iap_icon_value_1"},
      {"id_iap_value2", 1500000, 0, false, "1500000", "iap_icon_value_2"},
      {"id_iap_value33", 360000, 0, false, "360000", "iap_icon_value_3"},
      {"id_iap_value4", 135000, 0, false, "135000", "iap_icon_value_4"},
      {"id_iap_value5", 55000, 0, false, "55000", "iap_icon_value_5"},
      {"id_iap_value6", 14000, 0, false, "14000", "iap_icon_value_6"},
      {"id_iap_piggy", 4321, 0, true, "4321", "iap_icon_value_piggy"},
      {"id_iap_joker_sc1", 0, 0, false, "1", "iap_icon_value_joker"},
      {"id_iap_joker_box_1", 0, 3, false, "3", "iap_icon_value_joker"},
      {"id_iap_joker_box_2", 0, 8, false, "8", "iap_icon_value_joker"},
      {"id_iap_joker_box_3", 0, 16, false, "16", "iap_icon_value_joker"},
      {"id_iap_starter_offer", 135000, 0, false, "135000", "iap_icon_value_4"},
      {"id_iap_bundle_game_unlock", 25000, 0, false, "25000", "iap_icon_value_5"},
      {"id_iap_unknown", 0, 0, false, "", ""},
  };
  for (const GrantCase& c : cases) {
    fresh_device();
    boot_normal();
    root->GLB_PIGGY_TOTAL_AMOUNT = 4321;
    root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 1;
    const double cash = root->GLB_CASH_AMOUNT, jokers = root->GLB_JOKER_SC_AMOUNT;
    const double first_launch = root->GLB_very_first_launch_date.getTime();
    root->ONPURCHASE_APPROVED_DELIVER_GOODS(c.id);
    setup_queue().drain();
    EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + c.cash) << c.id;
    EXPECT_EQ(root->GLB_JOKER_SC_AMOUNT, jokers + c.jokers) << c.id;
    EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, c.piggy_emptied ? 0 : 4321) << c.id;
    EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, 1) << c.id;
    EXPECT_EQ(root->GLB_NO_MORE_ADS, 1) << c.id;
    EXPECT_EQ(root->GLB_Stats_IAP_purchased, 1) << c.id;
    if (*c.notice) {
      EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), c.notice) << c.id;
      EXPECT_NE(at("popup_purchased_iap/Sprite"), nullptr) << c.id;
    } else {
      EXPECT_EQ(at("popup_purchased_iap"), nullptr) << c.id;
    }
    const bool starter = std::string(c.id) == "id_iap_starter_offer";
    EXPECT_EQ(root->GLB_very_first_launch_date.getTime(), first_launch - (starter ? 864000000.0 : 0)) << c.id;
    EXPECT_EQ(root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS, starter ? 0 : 1) << c.id;
    const bool bundle = std::string(c.id) == "id_iap_bundle_game_unlock";
    if (bundle) {
      for (int32_t state : root->GLB_CLASSIC_GAME_LIST_UNLOCKED) EXPECT_EQ(state, 1);
    } else {
      EXPECT_EQ(root->GLB_CLASSIC_GAME_LIST_UNLOCKED[2], 0) << c.id;
    }
  }
}

// A second grant while a notice is open keeps that notice and adds none.
TEST_F(ShopTest, ASecondGrantKeepsTheOpenNotice) {
  boot_normal();
  root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_value6");
  root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_joker_box_1");
  setup_queue().drain();
  EXPECT_EQ(count_named("popup_purchased_iap"), 1);
  EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), "14000");
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, 2);
}

// The process ends right after a grant and a gift claim, with no deactivate: the next start
// has the cash, the grant count and the claimed gift.
TEST_F(ShopTest, AKillRightAfterAGrantKeepsIt) {
  boot_normal();
  const double cash = root->GLB_CASH_AMOUNT;
  root->GLB_Date_last_Deluxe_coin_offer = Date::distant_past();  // the gift is ready
  open_shop();
  tap("popup_IAP/BG_IAP_UIBOX/BTN_gift_box");
  root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_value5");
  root->GLB_PIGGY_TOTAL_AMOUNT = 700;
  root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_piggy");
  const double claimed = root->GLB_Date_last_Deluxe_coin_offer.getTime();
  install();
  boot_normal();
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 400 + 55000 + 700);
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, 2);
  EXPECT_EQ(root->GLB_NO_MORE_ADS, 1);
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 0);
  EXPECT_EQ(services().stores->open("SO_DELUXE_OFFER").get("_last_deluxe_offer_renewal").as_date().getTime(), claimed);
}

// Releases on a bar or the gift during the close slide grant nothing; the lobby road while the
// shop closes closes nothing twice.
TEST_F(ShopTest, TheCloseRunsOnceAndNothingSellsDuringIt) {
  boot_normal();
  open_shop();
  const double cash = root->GLB_CASH_AMOUNT;
  DisplayObject* bar = at("popup_IAP/BG_IAP_UIBOX/Bar3");
  DisplayObject* gift = at("popup_IAP/BG_IAP_UIBOX/BTN_gift_box");
  ASSERT_NE(bar, nullptr);
  const Point bar_at = centre(bar), gift_at = centre(gift);
  shop()->kill_popup_IAP();
  tap_at(bar_at);
  tap_at(gift_at);
  root->MAIN_MENU_LAUNCHER();
  setup_queue().drain();
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, 0);
  EXPECT_EQ(at("popup_purchased_iap"), nullptr);
  advance(350);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_NE(at("popup_gameplay_selector"), nullptr);
}

// An empty catalogue leaves the spinner and builds no bar.
TEST_F(ShopTest, AnEmptyCatalogueShowsTheSpinner) {
  boot_normal();
  root->GLB_Array_IAP_data.clear();
  open_shop();
  EXPECT_TRUE(shown("popup_IAP/icon_rotate_loading_shop"));
  EXPECT_EQ(at("popup_IAP/BG_IAP_UIBOX/Bar0"), nullptr);
  EXPECT_EQ(shop()->Total_amount_ico, 0);
}

TEST(ShopCatalogue, OnlyTheSixPacksHaveAnAmount) {
  EXPECT_EQ(shop::coin_pack_amount("id_iap_value33"), 360000);
  EXPECT_FALSE(shop::coin_pack_amount("id_iap_value3").has_value());
  EXPECT_FALSE(shop::is_coin_pack("id_iap_piggy"));
}

}  // namespace
