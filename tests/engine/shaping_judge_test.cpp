// The outcome-shaping judge on its own: verdicts by hand class and mode, the strictness count,
// the retry limits it raises, and the forced four of a kind.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "engine/card_generation.h"
#include "engine/detectors.h"
#include "engine/shaping.h"
#include "hand_notation.h"

namespace {

using engine::HandSlots;
using engine::JudgeInput;
using engine::JudgeState;

// A source that hands out the given values and counts what was taken.
struct Queue {
  std::deque<double> values;
  int taken = 0;
  // The returned function keeps a pointer to this Queue, so the Queue has to outlive each use of
  // it.
  engine::RandomFn fn() {
    return [this] {
      // Counts before looking at the queue, so a draw beyond the queued values still shows up in
      // taken.
      ++taken;
      // An empty queue yields 0.5 instead of failing, which lets a test that queues nothing still
      // run a judgement that draws.
      if (values.empty()) return 0.5;
      const double v = values.front();
      values.pop_front();
      return v;
    };
  }
};

// randomRange(0, 3) gives r for u = (r + 0.5) / 4.
double r_value(int r) { return (r + 0.5) / 4; }

// With the default holds no card is held. A caller's vector needs at least HAND_SIZE entries,
// since the loop indexes it without a check.
HandSlots hand(const std::string& cards, std::vector<int32_t> holds = {0, 0, 0, 0, 0}) {
  HandSlots h = engine::test_support::parse_hand(cards);
  for (int i = 0; i < engine::HAND_SIZE; ++i) h.GLB_ARRAY_HOLDED_CARD[i] = holds[i];
  return h;
}

// One judgement of a hand with nothing held. The clover flag selects both the mode under test and
// which of the two limits limit_after refers to.
struct JudgeCase {
  const char* what;
  const char* cards;
  bool clover;
  int32_t count_before;
  // The wanted result of the judge's single random draw; r_value turns it into the number to
  // queue, so r = 1 becomes 0.375 and r = 0 becomes 0.125.
  int r;
  double loose;
  bool accept;
  int32_t count_after;
  int32_t limit_after;  // the mode's retry limit
};

// Lets GoogleTest print a failing parameter by its description rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const JudgeCase& c) { return os << c.what; }

class JudgeTable : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTable, VerdictCountAndLimit) {
  const JudgeCase& c = GetParam();
  HandSlots h = hand(c.cards);
  // The judge can rewrite the hand it is given, as the forced four of a kind shows, so a copy is
  // kept to prove that these hands keep their ranks.
  const HandSlots before = h;
  JudgeInput input;
  // Step 2 is the judgement after the draw; at step 1 the judge accepts without looking at the
  // class.
  input.round_step = 2;
  input.lucky_clover = c.clover;
  input.loose_learning = c.loose;
  JudgeState state;
  state.strictness = c.count_before;
  // The two limits start at different values, so a change to the wrong one, or a swap, cannot go
  // unnoticed.
  state.fairness_limit = 17;
  state.hack_limit = 3;
  Queue q;
  // Only one value is queued. A second draw would get the fallback 0.5 and then fail the count of
  // draws below.
  q.values = {r_value(c.r)};
  EXPECT_EQ(engine::judge_hand(h, input, state, q.fn()), c.accept) << c.what;
  EXPECT_EQ(state.strictness, c.count_after) << c.what;
  EXPECT_EQ(c.clover ? state.hack_limit : state.fairness_limit, c.limit_after) << c.what;
  // The other mode's limit must still hold its starting value: a clover judgement leaves 17 alone
  // and a normal one leaves 3 alone.
  EXPECT_EQ(c.clover ? state.fairness_limit : state.hack_limit, c.clover ? 17 : 3) << c.what;
  EXPECT_EQ(q.taken, 1) << c.what;  // one draw at every judgement, whatever the class
  EXPECT_EQ(h.GLB_ARRAY_RANK, before.GLB_ARRAY_RANK) << c.what;
}

// Four of a kind, a full house and a straight take the count from 10 to 0, while a flush takes it
// from 10 to 2. The weaker hands add 2, except that 70 stays 70. The limit stays at 17 unless a
// row raises it: 30 for the two near flushes, which hold three spades, and 50 for three of a kind
// at a count of 2 and for junk at 70.
INSTANTIATE_TEST_SUITE_P(
    Normal, JudgeTable,
    ::testing::Values(JudgeCase{"four of a kind", "As Ah Ad Ac 2s", false, 10, 0, 0, true, 0, 17},
                      JudgeCase{"full house", "3s 3h 3d 8c 8s", false, 10, 0, 0, true, 0, 17},
                      JudgeCase{"straight", "5s 6h 7d 8c 9s", false, 10, 0, 0, true, 0, 17},
                      JudgeCase{"flush leaves 2", "2s 5s 9s Js Ks", false, 10, 0, 0, true, 2, 17},
                      JudgeCase{"three of a kind after a reset", "7s 7h 7d Kc 2h", false, 0, 0, 0, true, 2, 17},
                      JudgeCase{"three of a kind once strict", "7s 7h 7d Kc 2h", false, 2, 0, 0, false, 4, 50},
                      JudgeCase{"three of a kind, near flush", "7s 7h 7d Ks 2s", false, 0, 0, 0, false, 2, 30},
                      JudgeCase{"two pair, r = 1", "7s 7h Kd Kc 2h", false, 0, 1, 0, true, 2, 17},
                      JudgeCase{"two pair, r = 0", "7s 7h Kd Kc 2h", false, 0, 0, 0, false, 2, 17},
                      JudgeCase{"two pair, near flush wins over 50", "7s 7h Ks Kc 2s", false, 2, 1, 0, false, 4, 30},
                      JudgeCase{"a paying pair of jacks", "Js Jh 4d 8c Kh", false, 0, 1, 0, false, 2, 17},
                      JudgeCase{"junk at the cap", "2s 5h 9d Jc Kh", false, 70, 1, 0, false, 70, 50}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Here a straight adds to the count, 40 to 42, where the normal mode resets it. Three queens turn
// on the draw alone: r = 1 accepts, r = 0 refuses, and both raise the limit from 3 to 10. The last
// two rows judge the same junk and differ only in loose, where 3 lifts the limit to 21 and 0
// leaves it at 3.
INSTANTIATE_TEST_SUITE_P(
    LuckyClover, JudgeTable,
    ::testing::Values(JudgeCase{"full house", "3s 3h 3d 8c 8s", true, 10, 0, 0, true, 0, 10},
                      JudgeCase{"straight keeps the count", "5s 6h 7d 8c 9s", true, 40, 0, 0, true, 42, 30},
                      JudgeCase{"flush", "2s 5s 9s Js Ks", true, 0, 0, 0, true, 2, 12},
                      JudgeCase{"three queens, r = 1", "Qs Qh Qd 5c 2h", true, 0, 1, 0, true, 2, 10},
                      JudgeCase{"three queens, r = 0", "Qs Qh Qd 5c 2h", true, 0, 0, 0, false, 2, 10},
                      JudgeCase{"two pair past 30", "7s 7h Kd Kc 2h", true, 30, 1, 0, false, 32, 30},
                      JudgeCase{"a low pair", "5s 5h 9d Jc Kh", true, 0, 1, 0, false, 2, 12},
                      JudgeCase{"junk keeps the launch limit", "2s 5h 9d Jc Kh", true, 0, 1, 0, false, 2, 3},
                      JudgeCase{"three draws in a row at their limit", "2s 5h 9d Jc Kh", true, 0, 1, 3, false, 2, 21}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The tables above refuse these same cards at step 2, so acceptance here comes from the step and
// not from the hand.
TEST(ShapingJudge, TheDealAcceptsResetsTheCountAndDrawsNothing) {
  HandSlots h = hand("2s 5h 9d Jc Kh");
  JudgeInput input;
  input.round_step = 1;
  JudgeState state;
  state.strictness = 40;
  state.fairness_limit = 17;
  state.hack_limit = 3;
  Queue q;
  EXPECT_TRUE(engine::judge_hand(h, input, state, q.fn()));
  EXPECT_EQ(state.strictness, 0);
  EXPECT_EQ(state.fairness_limit, 17);
  EXPECT_EQ(state.hack_limit, 3);
  EXPECT_EQ(q.taken, 0);
}

// One hand with a held pattern and a drought length. The forced field is both the expected verdict
// and whether a four of a kind must be on the table afterwards.
struct ForcedCase {
  const char* what;
  const char* cards;
  std::vector<int32_t> holds;
  int32_t drought;
  bool forced;
  const char* after;  // the hand after the judgement
};

std::ostream& operator<<(std::ostream& os, const ForcedCase& c) { return os << c.what; }

class ForcedFour : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(ForcedFour, CompletesAHeldPairWithoutRepeatingACard) {
  const ForcedCase& c = GetParam();
  HandSlots h = hand(c.cards, c.holds);
  JudgeInput input;
  input.round_step = 2;
  input.drought_without_four = c.drought;
  JudgeState state;
  // Starts above zero so that a reset would be visible: a four of a kind that was really drawn
  // takes the count to 0, a forced one must leave 8.
  state.strictness = 6;
  Queue q;
  const bool accept = engine::judge_hand(h, input, state, q.fn());
  // The hands that are not forced are all refused, so acceptance follows the forcing exactly.
  EXPECT_EQ(accept, c.forced) << c.what;
  const HandSlots want = hand(c.after, c.holds);
  EXPECT_EQ(h.GLB_ARRAY_RANK, want.GLB_ARRAY_RANK) << c.what;
  EXPECT_EQ(h.GLB_ARRAY_SUIT, want.GLB_ARRAY_SUIT) << c.what;
  EXPECT_FALSE(engine::CHECK_IF_CLONE_CARD(h)) << c.what;
  EXPECT_EQ(engine::Check_if_Carre(h).found, c.forced) << c.what;
  EXPECT_EQ(state.strictness, 8) << c.what;  // the count keeps c + 2
}

// Suits are filled in the order s, h, d, c, skipping those already on the table. In the first row
// slots 0 and 2 hold 5s and 5h, so slot 1 gets 5d, slot 3 gets 5c and the king in slot 4 stays.
// Forcing starts at a drought of 56, since 55 changes nothing, and it also needs exactly two held
// cards with no second group beside them.
INSTANTIATE_TEST_SUITE_P(
    Drought, ForcedFour,
    ::testing::Values(
        ForcedCase{"two leftmost free slots, lowest free suits",
                   "5s 9d 5h Jc Kh",
                   {1, 0, 1, 0, 0},
                   56,
                   true,
                   "5s 5d 5h 5c Kh"},
        // The draw brought a third five: only one slot is filled, and never with a five on the table.
        ForcedCase{
            "a third card of the rank already drawn", "5s 5h 9d Jc 5d", {1, 1, 0, 0, 0}, 56, true, "5s 5h 5c Jc 5d"},
        ForcedCase{"a third card of the rank in the first free slot",
                   "5s 5h 5c 9d Kh",
                   {1, 1, 0, 0, 0},
                   56,
                   true,
                   "5s 5h 5c 5d Kh"},
        ForcedCase{"deuces held", "2d 2c 9s Jh Kh", {1, 1, 0, 0, 0}, 56, true, "2d 2c 2s 2h Kh"},
        ForcedCase{"drought of 55", "5s 5h 9d Jc Kh", {1, 1, 0, 0, 0}, 55, false, "5s 5h 9d Jc Kh"},
        ForcedCase{"a second group drawn", "5s 5h 9d 9c Kh", {1, 1, 0, 0, 0}, 56, false, "5s 5h 9d 9c Kh"},
        ForcedCase{"three held", "5s 5h 5d Jc Kh", {1, 1, 1, 0, 0}, 56, false, "5s 5h 5d Jc Kh"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
