// Outcome shaping on the root: the judge of generated cards and its bookkeeping in the draw loop.
#include <algorithm>

#include "core/game_root.h"
#include "engine/shaping.h"
#include "platform/random.h"

namespace {

const engine::RandomFn& game_random() {
  static const engine::RandomFn random = [] { return Math_random(); };
  return random;
}

}  // namespace

// The judge: true accepts the cards in the hand fields. A forced four of a kind is written back.
bool GAME_ROOT::CHECK_CLOVER_HACK() {
  engine::JudgeInput input;
  input.round_step = GLB_ROUND_STEP;
  input.lucky_clover = GLB_LUCKY_CLOVER_GAME;
  input.loose_learning = GLB_LOOSE_LEARNING;
  input.drought_without_four = GLB_COUNT_TIME_WITHOUT_4OFKIND;

  engine::JudgeState state;
  state.strictness = Count_not_4_of_kind_times;
  state.fairness_limit = GLB_Fairness_Suffle_MAX;
  state.hack_limit = GLB_Hack_Suffle_MAX;
  state.almost_brelan = GLB_ALMOST_BRELAN;
  state.almost_flush = GLB_ALMOST_WIN_FLUSH;

  engine::HandSlots hand = hand_slots();
  const bool accept = engine::judge_hand(hand, input, state, game_random());
  if (input.round_step != 1) set_hand_slots(hand);

  Count_not_4_of_kind_times = state.strictness;
  GLB_Fairness_Suffle_MAX = state.fairness_limit;
  GLB_Hack_Suffle_MAX = state.hack_limit;
  GLB_ALMOST_BRELAN = state.almost_brelan;
  GLB_ALMOST_WIN_FLUSH = state.almost_flush;
  GLB_ALMOST_WIN_STRAIGHT_3 = state.almost_straight_3;
  GLB_ALMOST_WIN_STRAIGHT_4 = state.almost_straight_4;
  return accept;
}

// Every lucky-clover draw is judged; elsewhere only while the loss account is above the threshold.
bool GAME_ROOT::shaping_applies() const { return GLB_LUCKY_CLOVER_GAME || GLB_LOOSE_LEARNING > GLB_FAIR_LOOSE_MAX; }

// How many times a rejected draw may be generated again, as the last judgement left the limit.
int32_t GAME_ROOT::shaping_retry_limit() const {
  const int32_t limit = GLB_LUCKY_CLOVER_GAME ? GLB_Hack_Suffle_MAX : GLB_Fairness_Suffle_MAX;
  return std::clamp(limit, 0, engine::MAX_SHAPING_RETRIES);
}

// Once the draw stands: the loss account and the two limits for the next draw.
void GAME_ROOT::shaping_after_draw(bool shaped, bool last_rejected) {
  if (GLB_LUCKY_CLOVER_GAME) {
    // Counts the lucky-clover draws in a row that ended at their retry limit.
    GLB_LOOSE_LEARNING = last_rejected ? GLB_LOOSE_LEARNING + 1 : 0;
  } else if (shaped) {
    GLB_LOOSE_LEARNING = 0;
  }
  GLB_Hack_Suffle_MAX = engine::HACK_SHUFFLE_START;
  GLB_Fairness_Suffle_MAX = engine::FAIRNESS_SHUFFLE_START;
}
