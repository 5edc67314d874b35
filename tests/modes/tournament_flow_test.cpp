// The tournament on a booted game: buying rounds, the settling with a round in play, collecting
// the prize once, and the prize surviving an app that ends with the reward screen open.
#include "modes/popup_tournament_reward_end.h"
#include "tournament_fixture.h"
#include "ui/open_screen.h"

class TournamentFlowTest : public TournamentFixture {
protected:
  void boot_menu() {
    boot_normal(2000);
    root->I_C = true;
  }
  void enter_lobby() {
    tap("popup_gameplay_selector/UI_box/btn_tournament");
    advance(1000);
  }
  void play_free_round() {
    enter_lobby();
    tap("POPUP_TOURNAMENT_PRELEVEL/UI_BOX/BTN_play");
    advance(700);
    tap("POPUP_TOURNAMENT_ROUND_PRESCREEN/UI_box/BTN_pay");
    advance(1000);
  }
  void settle_now() {
    root->GLB_DATE_START_TOURNAMENT = Date(Date().getTime() - 172801000.0);
    advance(1100);
  }
  void double_tap(const std::string& path) {
    const Point p = centre(at(path));
    tap_at(p);
    tap_at(p);
  }
};

TEST_F(TournamentFlowTest, RoundPricesAndTheBuyingRule) {
  struct Case {
    int32_t rounds;
    double cash;
    bool bought;
    double cash_after;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, true, 0, "$ 50"},  // free, still showing $ 50
      {1, 6000, true, 0, "$ 60"},        {5, 10000, true, 0, "$ 100"},
      {6, 15000, true, 0, "$ 150"},       // exactly the price
      {6, 14999, false, 14999, "$ 150"},  // one coin short
  };
  for (const Case& c : cases) {
    install();
    boot_menu();
    enter_lobby();
    root->GLB_ROUND_AMOUNT_TOURNAMENT = c.rounds;
    root->GLB_CASH_AMOUNT = c.cash;
    root->CONSTRUCT_POPUP_TOURNAMENT_ROUND_PRESCREEN();
    advance(700);
    EXPECT_EQ(text("POPUP_TOURNAMENT_ROUND_PRESCREEN/UI_box/tf_price_round_txt"), c.text) << c.rounds;
    EXPECT_EQ(shown("POPUP_TOURNAMENT_ROUND_PRESCREEN/UI_box/free_vignette"), c.rounds == 0) << c.rounds;
    double_tap("POPUP_TOURNAMENT_ROUND_PRESCREEN/UI_box/BTN_pay");  // a second tap buys nothing more
    advance(700);
    EXPECT_EQ(root->GLB_TOURNAMENT_GAME, c.bought) << c.rounds;
    EXPECT_EQ(root->GLB_ROUND_AMOUNT_TOURNAMENT, c.bought ? std::max(c.rounds + 1, 1) : c.rounds) << c.rounds;
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, c.cash_after) << c.rounds;
    EXPECT_EQ(at("POPUP_TOURNAMENT_ROUND_PRESCREEN") != nullptr, !c.bought) << c.rounds;
    EXPECT_EQ(at("POPUP_TOURNAMENT_PRELEVEL") != nullptr, !c.bought) << c.rounds;
    EXPECT_EQ(at("popup_gameplay_selector") != nullptr, !c.bought) << c.rounds;
  }
}

TEST_F(TournamentFlowTest, TheNextRoundIsBoughtOnceFromTheRoundCompleteScreen) {
  boot_menu();
  play_free_round();
  ASSERT_TRUE(root->GLB_TOURNAMENT_GAME);
  root->CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA();
  advance(900);
  tap("POPUP_ASK_IF_QUIT_ROUND_TOURNA/UI_box/btn_quit");
  advance(1500);
  EXPECT_EQ(at("POPUP_ASK_IF_QUIT_ROUND_TOURNA"), nullptr);
  ASSERT_NE(at("POPUP_ROUND_TOURN_COMPLETE"), nullptr);
  EXPECT_FALSE(root->GLB_TOURNAMENT_GAME);
  EXPECT_EQ(text("POPUP_ROUND_TOURN_COMPLETE/UI_box/tf_pricing_txt"), "$ 60");
  // The round-complete screen lies over the main menu, also after a re-order of the layers.
  root->Make_sure_UI_layers_well_ordered();
  EXPECT_GT(root->getChildIndex(at("POPUP_ROUND_TOURN_COMPLETE")), root->getChildIndex(at("popup_gameplay_selector")));
  root->GLB_CASH_AMOUNT = 12000;
  double_tap("POPUP_ROUND_TOURN_COMPLETE/UI_box/BTN_pay");
  advance(1500);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 6000);
  EXPECT_EQ(root->GLB_ROUND_AMOUNT_TOURNAMENT, 2);
  EXPECT_TRUE(root->GLB_TOURNAMENT_GAME);
  // The bar's quit works again in the second round.
  root->CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA();
  advance(900);
  EXPECT_NE(at("POPUP_ASK_IF_QUIT_ROUND_TOURNA"), nullptr);
}

TEST_F(TournamentFlowTest, SettlingDuringAHandEndsTheRoundAndPaysOnce) {
  boot_menu();
  play_free_round();
  root->GLB_TOURNAMENT_SCORE_PLAYER = 999995;  // far ahead of every opponent: rank 1
  root->GLB_ROUND_AMOUNT_TOURNAMENT = 9;       // no end balancing
  tap("bottom_HUD_Actionphase/BTN_Deal");      // a hand in play
  ASSERT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
  root->CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT();
  settle_now();
  EXPECT_FALSE(root->GLB_TOURNAMENT_RUNNING);
  EXPECT_TRUE(root->GLB_REBOOT_TOURNAMENT_DATE);
  EXPECT_EQ(root->GLB_TOURNAMENT_SCORE_PLAYER, 0);
  EXPECT_EQ(root->GLB_TOURNAMENT_RANK_PLAYER, 200);
  EXPECT_EQ(root->GLB_ROUND_AMOUNT_TOURNAMENT, 0);
  EXPECT_EQ(root->GLB_END_RANK_TOURNAMENT_PLAYER, 1);
  EXPECT_DOUBLE_EQ(root->GLB_TOURNAMENT_PRIZE_TO_GIVE, 1000000);
  EXPECT_EQ(root->GLB_Array_LEADERBOARD_GEN_data.size(), 200u);
  advance(1000);
  // The round is gone: no bar, no round screens, no hand, the menu under the reward screen.
  EXPECT_FALSE(root->GLB_TOURNAMENT_GAME);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_FALSE(root->GLB_WIN_HAND);
  EXPECT_EQ(at("bottom_HUD_Actionphase"), nullptr);
  EXPECT_EQ(at("POPUP_TOURNAMENT_OUT_OF_CREDIT"), nullptr);
  EXPECT_NE(at("popup_gameplay_selector"), nullptr);
  ASSERT_NE(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
  // Above the menu (its celebration effects fly over it).
  EXPECT_GT(root->getChildIndex(at("POPUP_TOURNAMENT_REWARD_END")), root->getChildIndex(at("popup_gameplay_selector")));
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/tf_big_prize_txt"), "1,000,000");
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/mini_prize_txt"), "1000000");
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/tf_rank_txt"), "# 1");
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/tf_score_txt"), "999995");
  const double cash = root->GLB_CASH_AMOUNT;
  double_tap("POPUP_TOURNAMENT_REWARD_END/UI_box/BTN_pay");
  advance(1000);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 1000000);
  EXPECT_EQ(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
  // Collected: a new start shows nothing again.
  root->deactivate();
  install();
  boot_normal(4000);
  EXPECT_EQ(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 1000000);
}

TEST_F(TournamentFlowTest, AnUncollectedPrizeOpensAgainAtTheNextStart) {
  boot_menu();
  enter_lobby();
  root->GLB_TOURNAMENT_SCORE_PLAYER = 0;
  root->GLB_ROUND_AMOUNT_TOURNAMENT = 9;
  settle_now();
  advance(1000);
  ASSERT_NE(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
  EXPECT_EQ(at("POPUP_TOURNAMENT_PRELEVEL"), nullptr);
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/BTN_pay/tf_info_btn_text"), "Try Again!");
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/tf_big_prize_txt"), "0.00");
  const int32_t end_rank = root->GLB_END_RANK_TOURNAMENT_PLAYER;
  // The app ends without a deactivate; the next start shows the same screen and prize.
  install();
  boot_normal(4000);
  EXPECT_FALSE(root->GLB_TOURNAMENT_RUNNING);
  EXPECT_TRUE(root->GLB_REBOOT_TOURNAMENT_DATE);
  ASSERT_NE(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
  EXPECT_EQ(root->GLB_END_RANK_TOURNAMENT_PLAYER, end_rank);
  EXPECT_EQ(text("POPUP_TOURNAMENT_REWARD_END/UI_box/tf_rank_txt"), "# " + std::to_string(end_rank));
  tap("POPUP_TOURNAMENT_REWARD_END/UI_box/BTN_pay");
  advance(1000);
  install();
  boot_normal(4000);
  EXPECT_EQ(at("POPUP_TOURNAMENT_REWARD_END"), nullptr);
}

TEST_F(TournamentFlowTest, TheCardHalfWayThroughATournament) {
  boot_menu();
  enter_lobby();
  tap("POPUP_TOURNAMENT_PRELEVEL/Btn_Close");
  advance(1000);
  root->GLB_DATE_START_TOURNAMENT = Date(Date().getTime() - 86400000.0);
  root->MAIN_MENU_LAUNCHER();
  advance(1000);  // a scheduler tick recomputes the elapsed time; the countdown steps once
  auto* menu = dynamic_cast<Sprite*>(at("popup_gameplay_selector"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(text("popup_gameplay_selector/UI_box/btn_tournament/timer_txt"), "23:59:59");
  DisplayObject* bar = at("popup_gameplay_selector/UI_box/btn_tournament/gauge_date_tournament/BAR");
  DisplayObject* mask = at("popup_gameplay_selector/UI_box/btn_tournament/gauge_date_tournament/Mask");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(mask, nullptr);
  EXPECT_NEAR(bar->x, mask->x + mask->width() / 2, mask->width() / 100);
  // A clock set back never over-fills it; at the end it is empty at the mask's own x.
  root->GLB_DATE_START_TOURNAMENT = Date(Date().getTime() + 5000000.0);
  advance(1000);
  EXPECT_LE(bar->x, mask->x + mask->width() + 0.001);
  root->GLB_DATE_START_TOURNAMENT = Date(Date().getTime() - 172800000.0 + 500);
  advance(1000);
  EXPECT_NEAR(bar->x, mask->x, 0.001);
  EXPECT_EQ(text("popup_gameplay_selector/UI_box/btn_tournament/timer_txt"), "00:00:00");
}

// Once the round's time is over no new hand is dealt, whatever covers or has stopped the clock:
// DEAL opens the time-up screen instead.
TEST_F(TournamentFlowTest, NoHandIsDealtAfterTheRoundsEnd) {
  boot_menu();
  play_free_round();
  root->CALL_KILL_TOURNAMENT_ROUND_TIMER();
  root->GLB_END_OF_ROUND_TOURNAMENT = true;
  tap("bottom_HUD_Actionphase/BTN_Deal");
  advance(1000);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS_TOURNAMENT, 100);
  EXPECT_NE(at("POPUP_TOURNAMENT_ROUND_TIME_UP"), nullptr);
}
