// Outcome shaping in the draw of GAME_ROOT: when a draw is judged, how often it is drawn again,
// what the loss account and the limits hold afterwards, and the forced four of a kind.
#include <gtest/gtest.h>

#include "engine/card_generation.h"
#include "engine/detectors.h"
#include "root_fixture.h"

namespace {

constexpr double NO_DEAL_JUDGE = 0.99;  // randomRange(1, 3) gives 3: no judge at the deal
constexpr double REJECTING_R = 0.5;     // randomRange(0, 3) gives 2

class ShapingDraw : public RootFixture {
protected:
  void deal(const std::string& cards, bool deal_coin = true) {
    queue_cards(cards);
    if (deal_coin) services().random.queue({NO_DEAL_JUDGE});
    root->Process_LaunchDeal();
    advance(600);
  }
  void draw(std::vector<int32_t> holds) {
    root->GLB_ARRAY_HOLDED_CARD = std::move(holds);
    root->Process_LaunchDeal();
    advance(1000);
  }
};

TEST_F(ShapingDraw, ThreeLostHandsShapeTheFourthDraw) {
  for (int hand = 0; hand < 3; ++hand) {
    deal("2s 5h 9d Jc Kh");
    const uint64_t draws = services().random.draws();
    draw({1, 1, 1, 1, 1});
    EXPECT_EQ(services().random.draws(), draws);  // not judged: the account is not above 4 yet
  }
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 4.5);

  deal("2s 5h 9d Jc Kh");
  queue_cards("3s 6h Td Qc Kh");  // junk: rejected
  services().random.queue({REJECTING_R});
  queue_cards("2d 5d 9d Jd Kd");  // a flush: accepted
  services().random.queue({REJECTING_R});
  draw({0, 0, 0, 0, 0});
  EXPECT_EQ(services().random.queued(), 0u);
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_SUIT, hand_of("2d 5d 9d Jd Kd").GLB_ARRAY_SUIT);
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 0);
  EXPECT_EQ(root->Count_not_4_of_kind_times, 2);
  EXPECT_EQ(root->GLB_Fairness_Suffle_MAX, 17);
  EXPECT_EQ(root->GLB_Hack_Suffle_MAX, 4);
}

TEST_F(ShapingDraw, AllFiveHeldOnJunkIsJudgedToTheRaisedLimitAndStands) {
  root->GLB_LOOSE_LEARNING = 4.5;
  deal("2s 5h 9d Jc Kh");
  const uint64_t draws = services().random.draws();
  draw({1, 1, 1, 1, 1});
  // One judgement at the limit 17, then 50 more once the count passed 3: 51 draws of r.
  EXPECT_EQ(services().random.draws() - draws, 51u);
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("2s 5h 9d Jc Kh").GLB_ARRAY_RANK);
  EXPECT_EQ(root->Count_not_4_of_kind_times, 70);  // +2 per judgement, held at 70
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 1.5);  // 0 after the shaped draw, then the lost hand
  EXPECT_EQ(root->GLB_Fairness_Suffle_MAX, 17);
}

struct AccountCase {
  double account;
  bool judged;
};

class PairOfJacks : public ShapingDraw, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(PairOfJacks, PaidAtOrBelowTheLimitRejectedAbove) {
  const AccountCase c = GetParam();
  root->GLB_LOOSE_LEARNING = c.account;
  deal("2s 5h 9d Jc Kh");
  const double cash = root->GLB_CASH_AMOUNT;
  queue_cards("Js Jh 4d 8c Kh");
  if (c.judged) {
    services().random.queue({0.3});         // r = 1 changes nothing for a pair
    queue_cards("5s 6h 7d 8c 9s");          // a straight passes
    services().random.queue({REJECTING_R});
  }
  draw({0, 0, 0, 0, 0});
  EXPECT_EQ(services().random.queued(), 0u);
  if (c.judged) {
    EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("5s 6h 7d 8c 9s").GLB_ARRAY_RANK);
    EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 0);
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 4 * 2 * 25);
  } else {
    EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of("Js Jh 4d 8c Kh").GLB_ARRAY_RANK);
    EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, c.account);  // a win adds nothing, nothing shaped
    EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 1 * 2 * 25);
    EXPECT_EQ(root->Count_not_4_of_kind_times, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Accounts, PairOfJacks,
                         ::testing::Values(AccountCase{0, false}, AccountCase{4, false}, AccountCase{4.5, true}));

TEST_F(ShapingDraw, LuckyCloverJudgesEveryDrawAndCountsDrawsEndedAtTheirLimit) {
  root->GLB_LUCKY_CLOVER_GAME = true;
  root->GLB_GAMEPLAY_SELECTED = "LUCKY_CLOVER_GAME";
  root->LOAD_GOOD_TABLE_INFOS("LUCKY_CLOVER_GAME");
  // Launch limit 3, then 4 per draw, then 21 once three draws in a row ended at their limit.
  const uint64_t expected_judgements[] = {4, 5, 5, 22};
  for (int hand = 0; hand < 4; ++hand) {
    deal("2s 5h 9d Jc Kh", false);  // the deal always asks the judge, which draws nothing
    EXPECT_EQ(services().random.queued(), 0u);
    const uint64_t draws = services().random.draws();
    draw({1, 1, 1, 1, 1});
    EXPECT_EQ(services().random.draws() - draws, expected_judgements[hand]) << "hand " << hand;
    EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, hand + 1);
    EXPECT_EQ(root->GLB_Hack_Suffle_MAX, 4);
  }
  deal("2s 5h 9d Jc Kh", false);
  queue_cards("2d 5d 9d Jd Kd");
  services().random.queue({REJECTING_R});
  draw({0, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, 0);  // accepted: the run of limits ends
}

TEST_F(ShapingDraw, ForcedFourAfterADroughtNeverRepeatsACard) {
  root->GLB_LOOSE_LEARNING = 4.5;
  root->GLB_COUNT_TIME_WITHOUT_4OFKIND = 56;
  deal("5s 5h 9d Jc Kh");
  queue_cards("9d Jc 5d");  // the draw brings a third five into the third free slot
  services().random.queue({REJECTING_R});
  draw({1, 1, 0, 0, 0});
  EXPECT_EQ(services().random.queued(), 0u);
  const engine::HandSlots final_hand = root->hand_slots();
  EXPECT_FALSE(engine::CHECK_IF_CLONE_CARD(final_hand));
  EXPECT_EQ(final_hand.GLB_ARRAY_RANK, hand_of("5s 5h 5c Jc 5d").GLB_ARRAY_RANK);
  EXPECT_EQ(final_hand.GLB_ARRAY_SUIT, hand_of("5s 5h 5c Jc 5d").GLB_ARRAY_SUIT);
  EXPECT_TRUE(engine::Check_if_Carre(final_hand).found);
  EXPECT_EQ(root->GLB_COUNT_TIME_WITHOUT_4OFKIND, 0);  // paid as four of a kind
}

}  // namespace
