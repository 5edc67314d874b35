// The offer screens: the missing-coins prompt's way to the shop, the joker packs on the
// desktop and on a phone, and the starter offer's texts and its buy on both.
#include <string>

#include "../support/game_fixture.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_joker_iap.h"
#include "services/popup_missing_credit.h"
#include "ui/open_screen.h"

namespace {

class OfferScreensTest : public GameFixture {
protected:
  explicit OfferScreensTest(std::string runtime = {})
      : GameFixture({.folder = "vp_offers"}), runtime_(std::move(runtime)) {}
  void SetUp() override {
    GameFixture::SetUp();
    if (!runtime_.empty()) services().runtime.version = runtime_;
    boot_normal();
  }
  void settle() { advance(1200); }
  // Runs a screen's constructor as the game does and lets it finish opening.
  void open(void (GAME_ROOT::*construct)()) {
    ((*root).*construct)();
    setup_queue().drain();
    settle();
  }
  // Two taps on the second joker pack, the second while the first is being answered.
  void tap_joker_pack_twice() {
    const Point p = centre(at("POPUP_JOKER_IAP/UI_box/BTN_price_2"));
    tap_at(p);
    tap_at(p);
  }

private:
  std::string runtime_;
};

// The same start on the Android runtime, where the offers go to the shop's grants.
class PhoneOfferScreensTest : public OfferScreensTest {
protected:
  PhoneOfferScreensTest() : OfferScreensTest("AND 33,0,0") {}
};

TEST_F(OfferScreensTest, TheMissingCoinsPromptLeadsToTheShop) {
  open(&GAME_ROOT::Construct_POPUP_MISSING_COINS_INFO);
  ASSERT_NE(find_screen<POPUP_missing_credit>(*root), nullptr);
  tap("popup_missing_credit/UI_box/Btn_close_goto_iap");
  settle();
  EXPECT_EQ(find_screen<POPUP_missing_credit>(*root), nullptr);
  EXPECT_NE(root->getChildByName("popup_IAP"), nullptr);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

// On the desktop a pack gives its jokers at once with the notice "+8"; no purchase is counted
// and the interstitials go on. A second tap during the fade gives nothing more.
TEST_F(OfferScreensTest, ADesktopJokerPackGivesItsJokersOnce) {
  root->GLB_JOKER_BOX2_IAP_price = "2.99";
  open(&GAME_ROOT::CONSTRUCT_POPUP_JOKER_IAP);
  EXPECT_EQ(text("POPUP_JOKER_IAP/UI_box/BTN_price_2/pricing_txt"), "€2.99");
  EXPECT_EQ(text("POPUP_JOKER_IAP/UI_box/BTN_price_1/pricing_txt"), "€----");
  const double jokers = root->GLB_JOKER_SC_AMOUNT;
  const int32_t purchases = root->GLB_PURCHASE_AMOUNT;
  tap_joker_pack_twice();
  EXPECT_EQ(root->GLB_JOKER_SC_AMOUNT, jokers + 8);
  EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), "+8");
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, purchases);
  EXPECT_EQ(root->GLB_NO_MORE_ADS, 0);
  settle();
  EXPECT_EQ(find_screen<POPUP_joker_IAP>(*root), nullptr);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

TEST_F(OfferScreensTest, TheStarterOfferShowsItsTextsAndStaysOpenOnADesktopBuy) {
  open(&GAME_ROOT::Construct_POPUP_EXCLUSIVE_STARTER);
  EXPECT_EQ(text("popup_Exclusive_starter/UI_box/expire_txt"), "Expires after 3 days!");
  EXPECT_EQ(text("popup_Exclusive_starter/UI_box/Price_info_txt"), "€----");
  const double cash = root->GLB_CASH_AMOUNT;
  tap("popup_Exclusive_starter/UI_box/BTN_buy");
  settle();
  EXPECT_NE(find_screen<POPUP_Exclusive_starter_bis>(*root), nullptr);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_DOUBLE_EQ(at("popup_Exclusive_starter/UI_box/BTN_buy")->scaleX, 1.0);  // the pulse has ended
  root->GLB_POPUP_GIFT_INFO = true;
  tap("popup_Exclusive_starter/Btn_Close");
  settle();
  EXPECT_EQ(find_screen<POPUP_Exclusive_starter_bis>(*root), nullptr);
  EXPECT_FALSE(root->GLB_POPUP_GIFT_INFO);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

// On a phone the buy grants 135000 with its notice, moves the first-launch date back exactly
// ten days (saved at once), ends the eligibility and closes the offer and the information
// screen; a second tap during the close grants nothing more.
TEST_F(PhoneOfferScreensTest, TheStarterBuyGrantsOnceOnAPhone) {
  root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 1;
  root->CONSTRUCT_popup_info_jackpot_piggy_clover();
  open(&GAME_ROOT::Construct_POPUP_EXCLUSIVE_STARTER);
  const double cash = root->GLB_CASH_AMOUNT;
  const double first_launch = root->GLB_very_first_launch_date.getTime();
  const int32_t purchases = root->GLB_PURCHASE_AMOUNT;
  const Point p = centre(at("popup_Exclusive_starter/UI_box/BTN_buy"));
  tap_at(p);
  advance(50);
  tap_at(p);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 135000);
  EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), "135000");
  EXPECT_EQ(root->GLB_very_first_launch_date.getTime(), first_launch - 864000000.0);
  EXPECT_EQ(root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS, 0);
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, purchases + 1);
  EXPECT_EQ(root->GLB_NO_MORE_ADS, 1);
  const StoreValue stored = services().stores->open("SO_First_Launch_Date").get("very_first_launch_date");
  EXPECT_EQ(stored.as_date().getTime(), first_launch - 864000000.0);
  settle();
  EXPECT_EQ(find_screen<POPUP_Exclusive_starter_bis>(*root), nullptr);
  EXPECT_EQ(find_screen<POPUP_info_jackpot_piggy_clover>(*root), nullptr);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

// Off the desktop a joker pack goes to the shop's grant: +8 jokers with the notice "8", counted
// once as a purchase, which ends the interstitials.
TEST_F(PhoneOfferScreensTest, APhoneJokerPackGoesToTheShopsGrant) {
  open(&GAME_ROOT::CONSTRUCT_POPUP_JOKER_IAP);
  const double jokers = root->GLB_JOKER_SC_AMOUNT;
  const int32_t purchases = root->GLB_PURCHASE_AMOUNT;
  tap_joker_pack_twice();
  EXPECT_EQ(root->GLB_JOKER_SC_AMOUNT, jokers + 8);
  EXPECT_EQ(text("popup_purchased_iap/UI_box/coin_amount_txt"), "8");
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, purchases + 1);
  EXPECT_EQ(root->GLB_NO_MORE_ADS, 1);
  settle();
  EXPECT_EQ(find_screen<POPUP_joker_IAP>(*root), nullptr);
}

}  // namespace
