// The deal and the draw on GAME_ROOT: the stake, cards in the order of the random draws, the
// results at the press, and the reveal one card every 0.1 s followed by the round step.
#include <gtest/gtest.h>

#include <optional>

#include "root_fixture.h"

namespace {

using DealTest = RootFixture;

constexpr double NO_DEAL_JUDGE = 0.99;  // randomRange(1, 3) gives 3: no shaping call at the deal

// Times (ms after now) of the pending calls, in the order they fall due.
std::vector<double> due_times(double from) {
  std::vector<double> times;
  Scheduler& s = services().scheduler;
  for (int guard = 0; guard < 50; ++guard) {
    const std::optional<double> next = s.next_due();
    if (!next) break;
    times.push_back(*next - from);
    s.advance_to(*next);
  }
  return times;
}

TEST_F(DealTest, DealsAChosenHandExactly) {
  queue_cards("As Kh Td 9c 2s");
  services().random.queue({NO_DEAL_JUDGE});
  root->Process_LaunchDeal();

  EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("As Kh Td 9c 2s").GLB_ARRAY_RANK);
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_SUIT, hand_of("As Kh Td 9c 2s").GLB_ARRAY_SUIT);
  EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD, (std::vector<int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(services().random.queued(), 0u);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2150);  // 2 coins at 25
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 83);
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_DOUBLE_EQ(root->GLB_JACKPOT_AMOUNT, 55000);  // a dealt loss feeds nothing
}

TEST_F(DealTest, RevealsOneCardEveryTenthThenEndsTheLock) {
  queue_cards("As Kh Td 9c 2s");
  services().random.queue({NO_DEAL_JUDGE});
  const double start = now();
  root->Process_LaunchDeal();
  // Five faces at 0.1 .. 0.5 s, then ROUND_STEP_UPDATE(2) at 0.6 s.
  advance(599);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_EQ(due_times(start), (std::vector<double>{600}));
  EXPECT_FALSE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
}

TEST_F(DealTest, RevealTimesOfADealAndADraw) {
  queue_cards("As Kh Td 9c 2s");
  services().random.queue({NO_DEAL_JUDGE});
  const double start = now();
  root->Process_LaunchDeal();  // a losing dealt hand starts nothing else on the clock
  EXPECT_EQ(due_times(start), (std::vector<double>{100, 200, 300, 400, 500, 600}));

  // Four held: one new card after 0.1 s, the step update after 0.2 s.
  root->GLB_ARRAY_HOLDED_CARD = {1, 1, 0, 1, 1};
  queue_cards("Qd");
  root->Process_LaunchDeal();
  advance(199);
  EXPECT_TRUE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  advance(1);
  EXPECT_FALSE(root->GLB_IS_DRAWING);
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
}

TEST_F(DealTest, DuplicatesAreDrawnAgain) {
  // The deal: all five again.
  queue_cards("As Kh As 9c 2s");
  services().random.queue({NO_DEAL_JUDGE});
  queue_cards("3s 4h 5d 6c 8s");
  services().random.queue({NO_DEAL_JUDGE});
  root->Process_LaunchDeal();
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("3s 4h 5d 6c 8s").GLB_ARRAY_RANK);
  EXPECT_EQ(services().random.queued(), 0u);
  advance(1000);

  // The draw: a free card that repeats a held one is drawn again; only the free slots.
  root->GLB_ARRAY_HOLDED_CARD = {1, 1, 1, 1, 0};
  queue_cards("3s");
  queue_cards("7s");
  root->Process_LaunchDeal();
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("3s 4h 5d 6c 7s").GLB_ARRAY_RANK);
  EXPECT_EQ(services().random.queued(), 0u);
}

TEST_F(DealTest, JokerVariantsDrawAJokerChanceAfterTheSuits) {
  root->GLB_GAMEPLAY_SELECTED = "JOKER_POKER";
  root->LOAD_GOOD_TABLE_INFOS("JOKER_POKER");
  queue_cards("As Kh Td 9c 2s");
  services().random.queue({0.5, 0.01, 0.5, 0.5, 0.01});  // slots 1 and 4 become jokers
  services().random.queue({NO_DEAL_JUDGE});
  root->Process_LaunchDeal();
  EXPECT_EQ(root->GLB_ARRAY_RANK, (std::vector<int32_t>{1, 14, 10, 9, 14}));
  EXPECT_EQ(root->GLB_ARRAY_SUIT, (std::vector<int32_t>{0, 1, 2, 3, 0}));
}

TEST_F(DealTest, PaidDrawLeadsToTheOfferAndALossEndsTheHand) {
  queue_cards("As Ah Ad 9c 2s");
  services().random.queue({NO_DEAL_JUDGE});
  root->Process_LaunchDeal();
  advance(600);
  root->GLB_ARRAY_HOLDED_CARD = {1, 1, 1, 0, 0};
  queue_cards("Ac 5h");
  root->Process_LaunchDeal();
  // Paid at the press, before any card shows: four aces, 25 per coin.
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2150 + 25 * 2 * 25);
  EXPECT_TRUE(root->GLB_WIN_HAND);
  advance(300);
  EXPECT_FALSE(root->GLB_WIN_HAND);
  EXPECT_TRUE(root->GLB_GAMEPHASE_LAUNCHED);  // the double-up offer follows

  root->GLB_GAMEPHASE_LAUNCHED = false;
  root->GLB_ROUND_STEP = 1;
  queue_cards("2s 5h 9d Jc Kh");
  services().random.queue({NO_DEAL_JUDGE});
  root->Process_LaunchDeal();
  advance(600);
  root->GLB_ARRAY_HOLDED_CARD = {1, 1, 1, 1, 1};
  const uint64_t draws = services().random.draws();
  root->Process_LaunchDeal();
  EXPECT_EQ(services().random.draws(), draws);  // all held: nothing drawn
  EXPECT_NEAR(root->GLB_JACKPOT_AMOUNT, 55000.5, 1e-9);
  advance(100);
  EXPECT_FALSE(root->GLB_GAMEPHASE_LAUNCHED);
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
}

TEST_F(DealTest, TournamentDealTakesRoundCreditsAndNoPiggy) {
  root->GLB_TOURNAMENT_GAME = true;
  root->GLB_GAMEPLAY_SELECTED = "TOURNAMENT";
  root->LOAD_GOOD_TABLE_INFOS("TOURNAMENT");
  queue_cards("As Kh Td 9c 2s");
  services().random.queue({0.99});  // randomRange(1, 2) gives 2: no shaping call
  root->PROCESS_LAUNCH_DEAL_TOURNAMENT();
  EXPECT_DOUBLE_EQ(root->GLB_CREDITS_TOURNAMENT, 95);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 2200);
  EXPECT_EQ(root->GLB_PIGGY_TOTAL_AMOUNT, 0);
  EXPECT_EQ(root->GLB_ROUND_STEP, 2);
  EXPECT_EQ(services().random.queued(), 0u);
}

}  // namespace
