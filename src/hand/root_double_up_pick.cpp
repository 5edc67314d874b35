// The double-up pick on the root: the higher card wins, an equal card ties, a lower card loses
// or, by the level and the hand that started the chain, opens the joker rescue.
#include <string>

#include "core/game_root.h"
#include "engine/double_up_deal.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/card_double_up.h"
#include "ui/parts.h"

namespace {

constexpr double RESCUE_DELAY_S = 1;
constexpr int32_t LAST_BANNER_LEVEL = 7;

enum Outcome : int32_t { LOST = 0, WON = 1, TIED = 2 };

}  // namespace

bool GAME_ROOT::joker_rescue_applies() const {
  if (GLB_LUCKY_CLOVER_GAME) return false;
  return GLB_X_DOUBLE > 2 || (GLB_X_DOUBLE > 1 && GLB_BIG_HAND_DETECTED) || GLB_VERY_BIG_HAND_DETECTED;
}

// Only one pick per round, and none while the cards are being dealt or revealed.
void GAME_ROOT::double_up_pick(int32_t slot) {
  if (GLB_IS_DRAWING || GLB_CARD_FLIPED || slot < 1 || slot >= engine::HAND_SIZE) return;
  if (static_cast<int>(GLB_ARRAY_RANK.size()) < engine::HAND_SIZE) return;
  GLB_CARD_FLIPED = true;
  PlaySoundFX_hold_card();

  switch (engine::double_up_pick_outcome(GLB_ARRAY_RANK[slot], GLB_ARRAY_RANK[0])) {
    case engine::PickOutcome::tie:
      USER_EGUAL_CASINO_REFUNDS_DOUBLEUP();
      SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(slot, TIED);
      DISPLAY_MSG_INFO_RESULT("YOU TIE!");
      PlaySound_woow_tie();
      GLB_IS_DOUBLE_TIE = true;
      break;
    case engine::PickOutcome::win:
      USER_GET_GAINS_DOUBLEUP();  // the level is now one higher
      SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(slot, WON);
      PlaySound_win_card_higher();
      DISPLAY_MSG_INFO_RESULT("YOU WIN!");
      Emit_Delicious_POWDER_FX();
      Emit_Sparkling_Screen_FX();
      GLB_STAT_DOUBLE_WIN = add_int32(GLB_STAT_DOUBLE_WIN, 1);
      if (GLB_X_DOUBLE == 3) {
        PlaySound_Applause_x3();
      } else if (GLB_X_DOUBLE > 3 || GLB_IS_DOUBLE_TIE) {
        PlaySound_Applause_x4();
        GLB_IS_DOUBLE_TIE = false;
      }
      if (GLB_X_DOUBLE <= LAST_BANNER_LEVEL) PLAY_ANIM_event_x5(GLB_X_DOUBLE);
      break;
    case engine::PickOutcome::lose:
      GLB_DOUBLE_UP_CARD_CLICKED = slot;
      if (joker_rescue_applies()) {
        DISPLAY_MSG_INFO_RESULT("GAME OVER");
        PlaySound_loose();
        PlaySound_woow_tie();
        // The other cards stay face down until the rescue is answered.
        after(RESCUE_DELAY_S, "CONSTRUCT_POPUP_JOKER_DOUBLEUP", [this] { CONSTRUCT_POPUP_JOKER_DOUBLEUP(); });
      } else {
        PROCESS_END_LOSE_DOUBLE_PHASE();
      }
      break;
  }
  if (Board_Container)
    if (auto* card =
            optional_part<Card_CLASS_double_up>(*Board_Container, "CARD_on_SLOT_DOUBLE" + std::to_string(slot)))
      card->show_face();
}

void GAME_ROOT::PROCESS_END_LOSE_DOUBLE_PHASE() {
  SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(GLB_DOUBLE_UP_CARD_CLICKED, LOST);
  DISPLAY_MSG_INFO_RESULT("GAME OVER");
  PlaySound_loose();
  DISPLAY_MSG_INFO_WIN("");
  CONSTRUCT_POPUP_BOX_INFO_OVERLAY("PLAY AGAIN!");
  GLB_STAT_DOUBLE_LOOSE = add_int32(GLB_STAT_DOUBLE_LOOSE, 1);
  if (GLB_X_DOUBLE > 2 || GLB_IS_DOUBLE_TIE) PlaySound_Oh_Nooo();
  GLB_IS_DOUBLE_TIE = false;
}
