// Outcome shaping in the draw of GAME_ROOT: when a draw is judged, how often it is drawn again,
// what the loss account and the limits hold afterwards, and the forced four of a kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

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

struct DrawCase {
  const char* what;
  int lost_hands;  // Jacks-or-Better hands lost first, each +1.5 to the account
  double account;  // else the account set directly
  std::vector<int32_t> holds;
  std::vector<std::string> generations;  // the free cards of each generation, in order
  uint64_t judgements;
  const char* final_hand;
  double account_after;
  double credits_won;  // at 2 coins
};

std::ostream& operator<<(std::ostream& os, const DrawCase& c) { return os << c.what; }

class ShapedDraws : public ShapingDraw, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ShapedDraws, JudgedWhileTheAccountIsAboveTheLimit) {
  const DrawCase& c = GetParam();
  root->GLB_LOOSE_LEARNING = c.account;
  for (int hand = 0; hand < c.lost_hands; ++hand) {
    deal("2s 5h 9d Jc Kh");
    draw({1, 1, 1, 1, 1});
  }
  const bool judged = root->GLB_LOOSE_LEARNING > root->GLB_FAIR_LOOSE_MAX;
  deal("2s 5h 9d Jc Kh");
  const double cash = root->GLB_CASH_AMOUNT;
  uint64_t card_values = 0;
  for (const std::string& cards : c.generations) {
    queue_cards(cards);
    card_values += 2 * static_cast<uint64_t>(std::count(cards.begin(), cards.end(), ' ') + 1);
    if (judged) services().random.queue({REJECTING_R});
  }
  const uint64_t draws = services().random.draws();
  root->GLB_ARRAY_HOLDED_CARD = c.holds;
  root->Process_LaunchDeal();
  // Counted at the press: the effects of a win draw their own values once they start.
  const uint64_t draw_values = services().random.draws() - draws;
  advance(1000);
  EXPECT_EQ(services().random.queued(), 0u) << c.what;
  EXPECT_EQ(draw_values - card_values, c.judgements) << c.what;
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_RANK, hand_of(c.final_hand).GLB_ARRAY_RANK) << c.what;
  EXPECT_EQ(root->hand_slots().GLB_ARRAY_SUIT, hand_of(c.final_hand).GLB_ARRAY_SUIT) << c.what;
  EXPECT_DOUBLE_EQ(root->GLB_LOOSE_LEARNING, c.account_after) << c.what;
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + c.credits_won * 25) << c.what;
  EXPECT_EQ(root->GLB_Fairness_Suffle_MAX, 17) << c.what;
  EXPECT_EQ(root->GLB_Hack_Suffle_MAX, 4) << c.what;
}

const std::vector<int32_t> NONE_HELD{0, 0, 0, 0, 0};
const std::vector<int32_t> ALL_HELD{1, 1, 1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    JacksOrBetter, ShapedDraws,
    ::testing::Values(
        // 4.5 after three lost hands: the junk is drawn again, the flush stands and the account empties.
        DrawCase{"three lost hands shape the fourth draw",
                 3,
                 0,
                 NONE_HELD,
                 {"3s 6h Td Qc Kh", "2d 5d 9d Jd Kd"},
                 2,
                 "2d 5d 9d Jd Kd",
                 0,
                 12},
        // One judgement at the limit 17, then 50 more once the count passed 3; the account empties
        // and the lost hand adds 1.5.
        DrawCase{"all five held on junk", 0, 4.5, ALL_HELD, {}, 51, "2s 5h 9d Jc Kh", 1.5, 0},
        DrawCase{"a pair of jacks with no losses", 0, 0, NONE_HELD, {"Js Jh 4d 8c Kh"}, 0, "Js Jh 4d 8c Kh", 0, 2},
        DrawCase{"a pair of jacks at the limit", 0, 4, NONE_HELD, {"Js Jh 4d 8c Kh"}, 0, "Js Jh 4d 8c Kh", 4, 2},
        DrawCase{"a pair of jacks above the limit",
                 0,
                 4.5,
                 NONE_HELD,
                 {"Js Jh 4d 8c Kh", "5s 6h 7d 8c 9s"},
                 2,
                 "5s 6h 7d 8c 9s",
                 0,
                 8}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ShapingDraw, TheJudgeCountRisesByTwoPerJudgementUpToSeventy) {
  root->GLB_LOOSE_LEARNING = 4.5;
  deal("2s 5h 9d Jc Kh");
  draw({1, 1, 1, 1, 1});
  EXPECT_EQ(root->Count_not_4_of_kind_times, 70);
}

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
