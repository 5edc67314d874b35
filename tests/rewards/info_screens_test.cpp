// The jackpot, piggy and clover information screen opened from the table's jackpot block, and
// the piggy-full flash on the bar's DEAL/DRAW taps.
#include <cmath>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "platform/ad_service.h"
#include "rewards/popup_info_flash_piggy.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"

namespace {

const std::string INFO = "popup_info_jackpot_piggy_clover/";
const std::string BOX = INFO + "UI_box/";
const std::string BAR = "bottom_HUD_Actionphase/";

class InfoScreensTest : public GameFixture {
protected:
  InfoScreensTest() : GameFixture({.folder = "vp_info_screens"}) {}

  // The normal start on `runtime`, then Jacks or Better from the main menu.
  void start(const std::string& runtime = {}) {
    if (!runtime.empty()) services().runtime.version = runtime;
    clear_missing_part_warnings();
    boot_normal();
    tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
    advance(1000);
    ASSERT_NE(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  }
  // A tap on the pay table's jackpot block; the box slides in.
  POPUP_info_jackpot_piggy_clover* open_from_block() {
    tap(std::string(root->container_table_info_gain->name) + "/jackpot_block_right");
    advance(900);
    return info();
  }
  POPUP_info_jackpot_piggy_clover* info() const { return find_screen<POPUP_info_jackpot_piggy_clover>(*root); }
  // One deal or draw of these cards (ranks 1-13, suits 0-3), the shaping draw left out.
  static void queue_cards(const std::vector<int>& ranks, const std::vector<int>& suits, bool deal) {
    std::vector<double> values;
    for (int r : ranks) values.push_back((r - 0.5) / 13);
    for (int s : suits) values.push_back((s + 0.5) / 4);
    if (deal) values.push_back(0.9);
    services().random.queue(values);
  }
  bool bar_full() const {
    const DisplayObject* bar = at(BOX + "BAR_LVL_CLOVER");
    const DisplayObject* mask = at(BOX + "Gauge_clover_Mask");
    return bar && mask && bar->x == mask->x + mask->width();
  }
  // The bar is clipped where the mask lies, wherever the bar stands.
  bool clipped_by_mask(const std::string& card = BOX) const {
    const DisplayObject* bar = at(card + "BAR_LVL_CLOVER");
    const DisplayObject* mask = at(card + "Gauge_clover_Mask");
    if (!bar || !mask || !bar->maskRect) return false;
    const Rect clip = bar->local_matrix().apply(*bar->maskRect);
    const Rect want = mask->bounds_in(mask->parent());
    return std::abs(clip.x - want.x) < 1e-9 && std::abs(clip.width - want.width) < 1e-9;
  }
  void expect_no_missing_part() {
    for (const std::string& warning : missing_part_warnings()) ADD_FAILURE() << warning;
  }
};

struct CloverCase {
  int32_t clovers;
  const char* count;
  const char* line_1;
  const char* line_2;
  const char* subtitle;
  bool full;
};

TEST_F(InfoScreensTest, TheCardsShowTheJackpotTheCloversAndThePiggyBank) {
  start();
  const std::vector<CloverCase> cases{
      {250, "250/250", "Time Limited Game", "UNLOCKED", "Go to lobby and Play!!", true},
      {249, "249/250", "Collect Clovers to", "UNLOCK CLOVER GAME", "Clovers at Every Win Hands", false},
      {550, "550/250", "Time Limited Game", "UNLOCKED", "Go to lobby and Play!!", true},
  };
  root->GLB_JACKPOT_AMOUNT = 55000;
  root->GLB_PIGGY_TOTAL_AMOUNT = 83;
  for (const CloverCase& c : cases) {
    SCOPED_TRACE(c.count);
    root->GLB_CLOVER_amount = c.clovers;
    ASSERT_NE(open_from_block(), nullptr);
    EXPECT_EQ(text(BOX + "Jackpot_amount_txt"), "55,000");
    EXPECT_EQ(text(BOX + "Clover_amount_txt"), c.count);
    EXPECT_FALSE(shown(BOX + "Clover_amount_txt"));  // shown as its outlined picture
    EXPECT_NE(at(BOX + "clover_txt_container/txt_picture"), nullptr);
    EXPECT_EQ(text(BOX + "sup_info_part_1_txt"), c.line_1);
    EXPECT_EQ(text(BOX + "sup_info_part_2_txt"), c.line_2);
    EXPECT_EQ(text(BOX + "subtitle_clover_card_txt"), c.subtitle);
    EXPECT_EQ(bar_full(), c.full);
    EXPECT_TRUE(clipped_by_mask());
    EXPECT_EQ(text(BOX + "Piggy_amount_txt"), "0.83");
    EXPECT_EQ(text(BOX + "btn_piggy_bank_buy/price_piggy_bank_txt"), "€ buy");
    EXPECT_DOUBLE_EQ(at(BOX.substr(0, BOX.size() - 1))->y, services().stage->stageHeight() / 2.0);
    tap(INFO + "Btn_Settings_Close");
    advance(300);
    EXPECT_EQ(info(), nullptr);
  }
  expect_no_missing_part();
}

// Exactly at the capacity the subtitle gives way to the blinking full band; one below, not.
TEST_F(InfoScreensTest, AFullPiggyBankBlinksItsBand) {
  start();
  root->GLB_PIGGY_TOTAL_AMOUNT = root->GLB_PIGGY_MAX_REACH - 1;
  open_from_block();
  EXPECT_TRUE(shown(BOX + "subtitle_piggy_card_txt"));
  EXPECT_FALSE(shown(BOX + "Band_piggy_full"));
  close_screen<POPUP_info_jackpot_piggy_clover>(*root);
  advance(300);

  root->GLB_PIGGY_TOTAL_AMOUNT = root->GLB_PIGGY_MAX_REACH;
  open_from_block();
  EXPECT_FALSE(shown(BOX + "subtitle_piggy_card_txt"));
  ASSERT_TRUE(shown(BOX + "Band_piggy_full"));
  DisplayObject* band = at(BOX + "Band_piggy_full");
  advance(1600);  // two blinks later it blinks still
  const double faded = band->alpha;
  advance(400);
  EXPECT_LT(band->alpha, faded);
  EXPECT_LT(band->alpha, 1);
  EXPECT_GT(band->alpha, 0);
}

// Fewer clovers than needed: the clovers-needed notice; enough, with no hand in play: the lobby.
TEST_F(InfoScreensTest, TheCloverCardLeadsToTheLobbyOnlyWhenUnlocked) {
  start();
  root->GLB_CLOVER_amount = 249;
  open_from_block();
  tap(BOX + "BTN_transparent_clover");
  EXPECT_NE(root->getChildByName("popup_info_clover_needed"), nullptr);
  EXPECT_NE(info(), nullptr);
  tap("popup_info_clover_needed/Btn_info_Close");
  advance(300);
  tap(INFO + "Btn_Settings_Close");
  advance(300);
  EXPECT_EQ(info(), nullptr);

  root->GLB_CLOVER_amount = 250;
  open_from_block();
  tap(BOX + "BTN_transparent_clover");
  advance(1000);
  EXPECT_EQ(info(), nullptr);
  EXPECT_NE(root->getChildByName("popup_gameplay_selector"), nullptr);
  EXPECT_EQ(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
  EXPECT_TRUE(clipped_by_mask("popup_gameplay_selector/UI_box/btn_lucky_clover/"));  // the menu's own card
}

// While the double-up is offered the clover card opens the drawing warning and the hand on the
// table stays as it was.
TEST_F(InfoScreensTest, ACloverTapDuringTheDoubleUpOfferOpensTheWarning) {
  start();
  root->GLB_CLOVER_amount = 250;
  queue_cards({3, 7, 9, 12, 4}, {0, 2, 1, 3, 0}, true);
  tap(BAR + "BTN_Deal");
  advance(800);
  queue_cards({11, 11, 2, 5, 8}, {0, 1, 2, 3, 0}, false);  // a pair of jacks
  tap(BAR + "BTN_Deal");
  advance(2500);
  ASSERT_TRUE(root->GLB_DOUBLE_GAME);
  const int32_t step = root->GLB_ROUND_STEP;
  const double cash = root->GLB_CASH_AMOUNT;
  const double gain = root->GLB_LAST_GAIN;

  ASSERT_NE(open_from_block(), nullptr);
  tap(BOX + "BTN_transparent_clover");
  advance(500);
  EXPECT_NE(root->getChildByName("popup_Warning_drawing_card"), nullptr);
  EXPECT_NE(info(), nullptr);
  EXPECT_TRUE(root->GLB_DOUBLE_GAME);
  EXPECT_EQ(root->GLB_ROUND_STEP, step);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_EQ(root->GLB_LAST_GAIN, gain);
  EXPECT_EQ(root->getChildByName("popup_gameplay_selector"), nullptr);
  EXPECT_TRUE(shown(BAR + "BTN_Double_yes"));
  EXPECT_TRUE(shown(BAR + "BTN_Double_no"));
}

// On a phone the piggy card empties the piggy bank into the cash once: a second tap during the
// close grants nothing and counts no purchase. On the desktop the tap only bounces.
TEST_F(InfoScreensTest, ThePiggyCardGrantsOnceOnAPhoneAndNothingOnTheDesktop) {
  start("AND 33,0,0");
  auto& ads = *dynamic_cast<SimulatedAdService*>(services().ads.get());
  ASSERT_TRUE(ads.answer_banner_loaded());
  root->GLB_PIGGY_TOTAL_AMOUNT = 12300;
  const double cash = root->GLB_CASH_AMOUNT;
  const int32_t purchases = root->GLB_PURCHASE_AMOUNT;
  open_from_block();
  EXPECT_TRUE(ads.banner_visible);  // shown while the screen is open
  const Point p = centre(at(BOX + "BTN_transparent_piggy"));
  tap_at(p);
  advance(50);
  tap_at(p);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 12300);
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 0);
  EXPECT_EQ(root->GLB_PURCHASE_AMOUNT, purchases + 1);
  EXPECT_NE(root->getChildByName("popup_purchased_iap"), nullptr);
  EXPECT_FALSE(ads.banner_visible);
  advance(300);
  EXPECT_EQ(info(), nullptr);
}

TEST_F(InfoScreensTest, ThePiggyCardOnlyBouncesOnTheDesktop) {
  start();
  root->GLB_PIGGY_TOTAL_AMOUNT = 12300;
  const double cash = root->GLB_CASH_AMOUNT;
  open_from_block();
  tap(BOX + "BTN_transparent_piggy");
  EXPECT_DOUBLE_EQ(at(BOX + "btn_piggy_bank_buy")->scaleX, 0.5);
  advance(500);
  EXPECT_DOUBLE_EQ(at(BOX + "btn_piggy_bank_buy")->scaleX, 1.0);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 12300);
  EXPECT_NE(info(), nullptr);
}

// The open screen stays on top through a re-order of the layers, and its constructor raises it
// over a screen opened after it.
TEST_F(InfoScreensTest, TheOpenScreenStaysOnTop) {
  start();
  open_from_block();
  root->Make_sure_UI_layers_well_ordered();
  EXPECT_EQ(top_child()->name, "popup_info_jackpot_piggy_clover");
  root->CONSTRUCT_BLOCK_notif_coin_win(250);
  setup_queue().drain();
  ASSERT_NE(top_child()->name, "popup_info_jackpot_piggy_clover");
  root->CONSTRUCT_popup_info_jackpot_piggy_clover();
  EXPECT_EQ(top_child()->name, "popup_info_jackpot_piggy_clover");
  EXPECT_EQ(count_named("popup_info_jackpot_piggy_clover"), 1);
}

// With the piggy bank full the flash comes at the 5th and the 19th DEAL/DRAW tap (taps while
// the cards land count too) and is gone 2.5 s after it opened.
TEST_F(InfoScreensTest, ThePiggyFlashComesAtTheFifthAndNineteenthTap) {
  start();
  ASSERT_EQ(root->GLB_COUNTER_INFO_FLASH, 0);
  root->GLB_PIGGY_TOTAL_AMOUNT = root->GLB_PIGGY_MAX_REACH;
  queue_cards({3, 7, 9, 12, 4}, {0, 2, 1, 3, 0}, true);
  auto flash = [this] { return find_screen<POPUP_info_flash_piggy>(*root); };
  for (int n = 1; n <= 4; ++n) tap(BAR + "BTN_Deal");
  EXPECT_EQ(flash(), nullptr);
  tap(BAR + "BTN_Deal");
  ASSERT_NE(flash(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_NE(at("popup_info_flash_piggy/fball" + std::to_string(i)), nullptr);
  advance(2400);
  EXPECT_NE(flash(), nullptr);
  advance(100);
  EXPECT_EQ(flash(), nullptr);

  queue_cards({2, 5, 8, 10, 13}, {1, 2, 3, 0, 1}, false);  // nothing won
  for (int n = 6; n <= 18; ++n) tap(BAR + "BTN_Deal");
  EXPECT_EQ(flash(), nullptr);
  tap(BAR + "BTN_Deal");
  EXPECT_NE(flash(), nullptr);
  expect_no_missing_part();
}

}  // namespace
