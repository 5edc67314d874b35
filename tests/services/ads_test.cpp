// Interstitial pacing in its three regimes, the no-more-ads notice, the ad-break overlay over
// re-orders of the layers, and the reward dispatch by ad unit.
#include <string>

#include "../support/game_fixture.h"
#include "platform/ad_service.h"
#include "services/popup_circle_loader_screen.h"
#include "ui/open_screen.h"

namespace {

class AdsTest : public GameFixture {
protected:
  AdsTest() : GameFixture({.folder = "vp_ads"}) {}
  // The normal road with nothing else raised over the menu: no gift, no starter offer.
  void start() {
    boot_normal();
    root->GLB_Date_last_Deluxe_coin_offer = Date();
    root->GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 0;
  }
  bool overlay() const { return at("popup_circle_loader_screen") != nullptr; }
  // Seconds from now to the next ad-break overlay, at most `limit`; -1 when none came.
  int next_break(int limit) {
    for (int s = 1; s <= limit; ++s) {
      advance(1000);
      if (overlay()) return s;
    }
    return -1;
  }
  SimulatedAdService& ads() { return *dynamic_cast<SimulatedAdService*>(services().ads.get()); }
};

TEST_F(AdsTest, TheDrawOfOneBringsTheNoMoreAdsNoticeOverTheBreak) {
  start();
  root->count_ads_interval = 150;
  services().random.queue({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  advance(1000);
  ASSERT_TRUE(overlay());
  ASSERT_NE(at("popup_NO_MORE_ADS_INFO"), nullptr);
  EXPECT_GT(root->getChildIndex(at("popup_NO_MORE_ADS_INFO")), root->getChildIndex(at("popup_circle_loader_screen")));
  tap("popup_NO_MORE_ADS_INFO/UI_box/Btn_close_ok");
  advance(300);
  EXPECT_EQ(at("popup_NO_MORE_ADS_INFO"), nullptr);
  EXPECT_EQ(root->count_ads_interval, 1);
}

// Once any product was granted no break comes again, in any regime.
TEST_F(AdsTest, NoBreakAfterAnyGrant) {
  start();
  root->count_ads_interval = 140;
  root->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_piggy");
  EXPECT_EQ(next_break(400), -1);
  root->GLB_TOURNAMENT_GAME = true;
  EXPECT_EQ(next_break(400), -1);
}

// A tournament game every 300 ticks without the notice; the lucky-clover game never.
TEST_F(AdsTest, TournamentGamesPaceAt300AndCloverGamesNever) {
  start();
  root->GLB_TOURNAMENT_GAME = true;
  root->count_ads_interval = 1;
  services().random.queue({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  EXPECT_EQ(next_break(310), 300);
  EXPECT_EQ(at("popup_NO_MORE_ADS_INFO"), nullptr);
  advance(16000);
  root->GLB_TOURNAMENT_GAME = false;
  root->GLB_LUCKY_CLOVER_GAME = true;
  EXPECT_EQ(next_break(400), -1);
  // The clover game over, the due break comes at the first tick.
  root->GLB_LUCKY_CLOVER_GAME = false;
  EXPECT_EQ(next_break(2), 1);
}

// While the terms wait no break opens, and the pace restarts as if one had: accepting the terms
// late brings the first break at its pace, not at once.
TEST_F(AdsTest, TheTermsSkipTheBreakButNotItsPace) {
  boot();
  advance(2000);
  ASSERT_TRUE(root->first_use_pending());
  for (int s = 0; s < 320; ++s) {
    advance(1000);
    ASSERT_FALSE(overlay()) << s;
  }
  EXPECT_LT(root->count_ads_interval, 30);
}

// Nothing re-ordered rises over the overlay; what lay over it stays over it.
TEST_F(AdsTest, TheOverlayStaysOnTopThroughAReorder) {
  start();
  root->Construct_loading_circle_anim(15, "ad break..");
  setup_queue().drain();
  root->CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO();
  setup_queue().drain();
  root->CONSTRUCT_POPUP_IAP();  // a listed screen a timer opened meanwhile, then a re-order
  setup_queue().drain();
  root->Make_sure_UI_layers_well_ordered();
  const int last = root->numChildren() - 1;
  EXPECT_EQ(root->getChildAt(last)->name, "popup_NO_MORE_ADS_INFO");
  EXPECT_EQ(root->getChildAt(last - 1)->name, "popup_circle_loader_screen");
  // A second ad call keeps the one overlay and its countdown.
  advance(1000);
  root->CALL_AD_INTERSTITIAL_NOW();
  setup_queue().drain();
  EXPECT_EQ(count_named("popup_circle_loader_screen"), 1);
  EXPECT_EQ(text("popup_circle_loader_screen/count_txt"), "14");
}

// Phone runtime: each reward pays the unit its video was asked for, once; an interstitial's
// close raises the stored count.
TEST_F(AdsTest, RewardsPayTheirOwnUnitOnceOnAPhone) {
  services().runtime.version = "IOS 33,0,0";
  start();
  const int32_t extended = root->GLB_CLOVER_GAME_EXTEND;
  root->GLB_Ad_unit = "clover_game_extended";
  root->CALL_AD_NOW();
  root->GLB_Ad_unit = "freecoins";  // asked last, not the unit of the video on screen
  ASSERT_TRUE(ads().answer_reward());
  EXPECT_EQ(root->GLB_CLOVER_GAME_EXTEND, extended + 1);
  EXPECT_EQ(root->GLB_TOTAL_ADS_REWARDED, 1);
  ASSERT_TRUE(ads().answer_reward());  // a duplicate callback
  EXPECT_EQ(root->GLB_CLOVER_GAME_EXTEND, extended + 1);
  EXPECT_EQ(root->GLB_TOTAL_ADS_REWARDED, 1);
  EXPECT_EQ(services().stores->open("SO_LeavingDate").get("clover_game_extended").as_number(), extended + 1);

  advance(20000);
  root->CALL_AD_INTERSTITIAL_NOW();
  ASSERT_TRUE(ads().answer_close());  // the video
  ASSERT_TRUE(ads().answer_close());  // the interstitial
  EXPECT_EQ(services().stores->open("SO_LeavingDate").get("total_ads_interstitial").as_number(), 1);
  EXPECT_EQ(ads().calls.back(), "load_interstitial");
}

// A video that failed or closed without a reward leaves nothing behind: a duplicated reward
// callback for the next video of the same unit pays that video once, and every entry leaves
// with its video.
TEST_F(AdsTest, AnEndedVideoLeavesNoEntryForALaterDuplicateToPay) {
  struct Case {
    const char* unit;
    bool first_fails;  // else it closes without a reward
  };
  for (const Case c : {Case{"freecoins", true}, Case{"freecoins", false}, Case{"clover_game_extended", true},
                       Case{"clover_game_extended", false}}) {
    SCOPED_TRACE(std::string(c.unit) + (c.first_fails ? " after a failed show" : " after a close"));
    install();
    services().runtime.version = "AND 33,0,0";
    start();
    root->CONSTRUCT_POPUP_IAP();
    setup_queue().drain();
    const double cash = root->GLB_CASH_AMOUNT;
    const int32_t extended = root->GLB_CLOVER_GAME_EXTEND;
    const int32_t rewarded = root->GLB_TOTAL_ADS_REWARDED;
    root->GLB_Ad_unit = c.unit;
    root->CALL_AD_NOW();
    ASSERT_TRUE(c.first_fails ? ads().answer_fail() : ads().answer_close());
    EXPECT_TRUE(root->ad_rewards_pending.empty());
    advance(16000);
    root->CALL_AD_NOW();
    ASSERT_TRUE(ads().answer_reward());
    ASSERT_TRUE(ads().answer_reward());  // the service repeats its callback
    ASSERT_TRUE(ads().answer_close());
    EXPECT_EQ(root->GLB_TOTAL_ADS_REWARDED, rewarded + 1);
    const bool coins = std::string(c.unit) == "freecoins";
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, coins ? cash + root->GLB_ADS_REWARD_AMOUNT : cash);
    EXPECT_EQ(root->GLB_CLOVER_GAME_EXTEND, coins ? extended : extended + 1);
    EXPECT_TRUE(root->ad_rewards_pending.empty());
  }
}

}  // namespace

namespace {

// The save after a reward and the one at the deactivate share the visit's seconds: each adds
// only what the other has not counted.
TEST_F(AdsTest, PlayTimeIsCountedOnceAcrossARewardSave) {
  services().runtime.version = "AND 33,0,0";
  start();
  const int32_t before = root->GLB_total_time_played;
  advance(10000);
  root->GLB_Ad_unit = "freecoins";
  root->CALL_AD_NOW();
  ASSERT_TRUE(ads().answer_reward());
  const int32_t at_reward = root->GLB_total_time_played;
  EXPECT_GE(at_reward, before + 10);
  advance(5000);
  services().lifecycle.raise_deactivate();
  EXPECT_EQ(root->GLB_total_time_played, at_reward + 5);
  EXPECT_EQ(ads().calls.back().rfind("pause", 0), 0u);
}

}  // namespace
