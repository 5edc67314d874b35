// The results methods of the classic variants on the root: each names its hand through the
// pure results of its family, then the common rules show, pay or book it.
#include <string>

#include "core/game_root.h"
#include "engine/pay_tables.h"
#include "platform/numbers.h"

namespace {

using engine::Banner;
using engine::HandStat;
using F = engine::ResultsFamily;

void play_banner(GAME_ROOT& root, Banner banner) {
  switch (banner) {
    case Banner::none:
      break;
    case Banner::PLAY_ANIM_event_royal_flush:
      root.PLAY_ANIM_event_royal_flush();
      break;
    case Banner::PLAY_ANIM_event_straight_flush:
      root.PLAY_ANIM_event_straight_flush();
      break;
    case Banner::PLAY_ANIM_event_four_of_kind:
      root.PLAY_ANIM_event_four_of_kind();
      break;
    case Banner::PLAY_ANIM_event_full:
      root.PLAY_ANIM_event_full();
      break;
    case Banner::PLAY_ANIM_event_flush:
      root.PLAY_ANIM_event_flush();
      break;
    case Banner::PLAY_ANIM_event_straight:
      root.PLAY_ANIM_event_straight();
      break;
    case Banner::PLAY_ANIM_event_threekind:
      root.PLAY_ANIM_event_threekind();
      break;
    case Banner::PLAY_ANIM_event_two_pair:
      root.PLAY_ANIM_event_two_pair();
      break;
    case Banner::PLAY_ANIM_event_pair:
      root.PLAY_ANIM_event_pair();
      break;
  }
}

int32_t* stat_field(GAME_ROOT& root, HandStat stat) {
  switch (stat) {
    case HandStat::none:
      return nullptr;
    case HandStat::GLB_STAT_NAT_ROY_FLUSH_CLASSIC:
      return &root.GLB_STAT_NAT_ROY_FLUSH_CLASSIC;
    case HandStat::GLB_STAT_STRAIGHT_FLUSH_CLASSIC:
      return &root.GLB_STAT_STRAIGHT_FLUSH_CLASSIC;
    case HandStat::GLB_STAT_4_OF_KIND_CLASSIC:
      return &root.GLB_STAT_4_OF_KIND_CLASSIC;
    case HandStat::GLB_STAT_FULL_HOUSE_CLASSIC:
      return &root.GLB_STAT_FULL_HOUSE_CLASSIC;
    case HandStat::GLB_STAT_FLUSH_CLASSIC:
      return &root.GLB_STAT_FLUSH_CLASSIC;
    case HandStat::GLB_STAT_STRAIGHT_CLASSIC:
      return &root.GLB_STAT_STRAIGHT_CLASSIC;
    case HandStat::GLB_STAT_3_OF_KIND_CLASSIC:
      return &root.GLB_STAT_3_OF_KIND_CLASSIC;
    case HandStat::GLB_STAT_2_PAIR_CLASSIC:
      return &root.GLB_STAT_2_PAIR_CLASSIC;
    case HandStat::GLB_STAT_PAIR_CLASSIC:
      return &root.GLB_STAT_PAIR_CLASSIC;
    case HandStat::GLB_STAT_4_DEUCES_WILD:
      return &root.GLB_STAT_4_DEUCES_WILD;
    case HandStat::GLB_STAT_ROY_FLUSH_WILD:
      return &root.GLB_STAT_ROY_FLUSH_WILD;
    case HandStat::GLB_STAT_5_OF_KIND_WILD:
      return &root.GLB_STAT_5_OF_KIND_WILD;
    case HandStat::GLB_STAT_STRAIGHT_FLUSH_WILD:
      return &root.GLB_STAT_STRAIGHT_FLUSH_WILD;
    case HandStat::GLB_STAT_4_OF_KIND_WILD:
      return &root.GLB_STAT_4_OF_KIND_WILD;
    case HandStat::GLB_STAT_FULL_HOUSE_WILD:
      return &root.GLB_STAT_FULL_HOUSE_WILD;
    case HandStat::GLB_STAT_FLUSH_WILD:
      return &root.GLB_STAT_FLUSH_WILD;
    case HandStat::GLB_STAT_STRAIGHT_WILD:
      return &root.GLB_STAT_STRAIGHT_WILD;
    case HandStat::GLB_STAT_3_OF_KIND_WILD:
      return &root.GLB_STAT_3_OF_KIND_WILD;
  }
  return nullptr;
}

void count(int32_t& counter, int32_t by = 1) { counter = add_int32(counter, by); }

// The pay per coin of the won row in the loaded table; the built-in pay when the loaded table
// has no such row (the table of another variant, or none loaded).
double row_pay(const GAME_ROOT& root, const engine::HandResult& result) {
  if (result.row >= 0 && result.row < static_cast<int32_t>(root.GLB_Arr_DICO_REWARDS.size())) {
    return engine::row_reward(root.GLB_Arr_DICO_REWARDS[result.row]);
  }
  return result.reward;
}

}  // namespace

void GAME_ROOT::apply_hand_result(const engine::HandResult& result, engine::ResultsFamily family) {
  const int32_t step = GLB_ROUND_STEP;
  std::string message;
  bool jackpot = false;
  if (result.win) {
    play_banner(*this, result.banner);
    message = std::string(result.message);
    if (result.flag == engine::BigHandFlag::very_big) GLB_VERY_BIG_HAND_DETECTED = true;
    if (result.flag == engine::BigHandFlag::big) GLB_BIG_HAND_DETECTED = true;
    if (result.resets_drought) GLB_COUNT_TIME_WITHOUT_4OFKIND = 0;
    if (step == 2) {
      if (int32_t* stat = stat_field(*this, result.stat)) count(*stat);
    }
    jackpot = engine::is_jackpot_hand(result, GLB_BET_MULTIPLIER, family);
  } else if (step == 2) {
    message = std::string(engine::LOST_FINAL_MESSAGE);
    if (engine::loss_rules(family).feeds_jackpot) CASINO_GIVE_A_BIT_TO_JACKPOT();
    CONSTRUCT_POPUP_BOX_INFO_OVERLAY(std::string(engine::LOST_FINAL_HINT));
  }
  DISPLAY_MSG_INFO_RESULT(message);

  if (step == 1) {
    if (result.win) {
      PlaySound_win_first_draw();
      Trigger_VFX_win_firsthand();
    } else {
      DISPLAY_MSG_INFO_RESULT(std::string(engine::LOST_DEALT_MESSAGE));
    }
    return;
  }
  if (step != 2) return;

  if (!result.win) {
    const engine::LossRules loss = engine::loss_rules(family);
    count(GLB_STAT_LOOSE_CLASSIC);
    GLB_LOOSE_LEARNING += loss.loose_learning;
    count(GLB_COUNT_TIME_WITHOUT_4OFKIND, loss.drought);
    return;
  }
  count(GLB_STAT_WIN_CLASSIC);
  // The lucky-clover game pays its row at denomination 1: no jackpot, no clover dose, no star.
  if (family == F::RESULTS_GAMEPLAY_LUCKY_CLOVER) {
    pay_lucky_clover_win(row_pay(*this, result), result.row);
    return;
  }
  // A tournament round adds its row once to the round credits and the score: no double-up after.
  if (family == F::RESULTS_GAMEPLAY_TOURNAMENT) {
    pay_tournament_win(row_pay(*this, result), result.row);
    return;
  }
  CASINO_GIVE_A_BIT_OF_CLOVER();
  if (jackpot) {
    // The whole progressive jackpot instead of the row: no double-up, no star.
    PlaySound_Jackpot();
    const double won = GLB_JACKPOT_AMOUNT;  // taken before the payment restarts the jackpot
    USER_GET_GAINS_JACKPOT();
    Construct_POPUP_GAIN_JACKPOT(won);
    CONSTRUCTOR_Bar_Result_Highlight(0);
    return;
  }
  USER_GET_GAINS(row_pay(*this, result));
  PlaySound_wind_double();
  GLB_WIN_HAND = true;
  count(GLB_WIN_HANDS_TOTAL);
  CONSTRUCTOR_Bar_Result_Highlight(result.row);
  INCREASE_STAR_AMOUNT();
}

// Each family's row comes with the hand's detectors from the evaluation tables, which hold
// exactly what its detectors give (a wild card stands for the card that pays best).
void GAME_ROOT::RESULTS_GAMEPLAY_CLASSIC(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_CLASSIC);
}

void GAME_ROOT::RESULTS_GAMEPLAY_WHITE_HOT_ACES(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_WHITE_HOT_ACES);
}

void GAME_ROOT::RESULTS_GAMEPLAY_TEN_OR_BETTER(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_TEN_OR_BETTER);
}

void GAME_ROOT::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS);
}

void GAME_ROOT::RESULTS_GAMEPLAY_ACES_AND_FACES(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_ACES_AND_FACES);
}

void GAME_ROOT::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS);
}

void GAME_ROOT::RESULTS_GAMEPLAY_NEVADA_BONUS(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_NEVADA_BONUS);
}

void GAME_ROOT::RESULTS_GAMEPLAY_ACES_AND_EIGHTS(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_ACES_AND_EIGHTS);
}

void GAME_ROOT::RESULTS_GAMEPLAY_DEUCES_WILD(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_DEUCES_WILD);
}

void GAME_ROOT::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES);
}

void GAME_ROOT::RESULTS_GAMEPLAY_JOKER_POKER(const engine::Evaluation& hand) {
  apply_hand_result(hand.result, F::RESULTS_GAMEPLAY_JOKER_POKER);
}
