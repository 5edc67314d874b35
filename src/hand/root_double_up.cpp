// The double-up game on the root: the offer, one round (stake and biased deal), the reveal of the
// cards not picked and the end of a round.
#include <cmath>
#include <memory>
#include <vector>

#include "core/game_root.h"
#include "engine/double_up_deal.h"
#include "platform/random.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "table/card_double_up.h"
#include "table/popup_joker_doubleup.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {

const engine::RandomFn& game_random() {
  static const engine::RandomFn random = [] { return Math_random(); };
  return random;
}

constexpr double REVEAL_GAP_S = 0.3;
constexpr double ROUND_END_S = 1.2;
constexpr int PICK_CARDS_END = 6;  // the pick opens after 6 card gaps

// n gaps, kept to the microsecond so that 3 x 0.1 s falls due at 300 ms exactly.
double gaps(double gap, int n) { return std::round(n * gap * 1e6) / 1e6; }

BOTTOM_HUD_Actionphase* bar_of(GAME_ROOT& root) { return find_screen<BOTTOM_HUD_Actionphase>(root); }

Card_CLASS_double_up* double_up_card(GAME_ROOT& root, int32_t slot) {
  if (!root.Board_Container) return nullptr;
  return optional_part<Card_CLASS_double_up>(*root.Board_Container, "CARD_on_SLOT_DOUBLE" + std::to_string(slot));
}

}  // namespace

void GAME_ROOT::DOUBLE_GAIN_PROPOSAL() {
  Emit_Delicious_POWDER_FX();
  if (BOTTOM_HUD_Actionphase* bar = bar_of(*this)) bar->Show_double_proposal();
}

void GAME_ROOT::LAUNCH_DOUBLE_PHASE() {
  USER_PAY_DOUBLE_UP();
  GLB_IS_DRAWING = true;
  DECK_CARDS_DOUBLE_PHASE();
}

void GAME_ROOT::DECK_CARDS_DOUBLE_PHASE() {
  REMOVE_ALL_IN_BOARD_CONTAINER();
  INIT_CARDS_BACK();
  engine::DoubleUpTable table;
  table.lucky_clover = GLB_LUCKY_CLOVER_GAME;
  table.cash = GLB_CASH_AMOUNT;
  table.level = GLB_X_DOUBLE;
  table.fair_loose_max = GLB_FAIR_LOOSE_MAX;
  const int32_t kind = engine::double_up_deal_kind(table, game_random());
  engine::HandSlots hand = engine::generate_double_up_deal(kind, GLB_LUCKY_CLOVER_GAME, GLB_X_DOUBLE, game_random());
  hand.GLB_ARRAY_HOLDED_CARD = {};
  set_hand_slots(hand);

  for (int32_t slot = 0; slot < engine::HAND_SIZE; ++slot) {
    const engine::Card card = hand.card(slot);
    after(gaps(GLB_timelaps_distrib_card, slot + 1), "LoadSprite_double_up_card", [this, card, slot] {
      LoadSprite_double_up_card(engine::suit_text(card.suit), engine::rank_text(card.rank), slot);
    });
  }
  after(gaps(GLB_timelaps_distrib_card, PICK_CARDS_END), "ROUND_STEP_UPDATE", [this] { ROUND_STEP_UPDATE(3); });
}

// The face-down cards other than the picked one turn over 0.3 s apart; the round ends at 1.2 s.
void GAME_ROOT::SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(int32_t picked, int32_t outcome) {
  GLB_IS_DRAWING = true;
  int n = 0;
  for (int32_t slot = 1; slot < engine::HAND_SIZE; ++slot) {
    if (slot == picked) continue;
    Card_CLASS_double_up* card = double_up_card(*this, slot);
    if (!card || !card->face_down()) continue;
    ++n;
    std::weak_ptr<DisplayObject> weak = card->weak_from_this();
    after(gaps(REVEAL_GAP_S, n), "FLIP", [weak] {
      if (auto shown = std::dynamic_pointer_cast<Card_CLASS_double_up>(weak.lock())) shown->FLIP();
    });
  }
  after(ROUND_END_S, "REFRESH_BTNS_HUD_AFTER_DRAW_DOUBLE",
        [this, outcome] { REFRESH_BTNS_HUD_AFTER_DRAW_DOUBLE(outcome); });
}

// Outcome 0 ends the hand; 1 (won) and 2 (tie or rescue) offer the double-up again.
void GAME_ROOT::REFRESH_BTNS_HUD_AFTER_DRAW_DOUBLE(int32_t outcome) {
  GLB_ROUND_STEP = 1;
  GLB_IS_DRAWING = false;
  BOTTOM_HUD_Actionphase* bar = bar_of(*this);
  if (outcome == 0) {
    GLB_GAMEPHASE_LAUNCHED = false;
    if (bar) {
      bar->Reboot_buttons_Show();
    } else {
      GLB_DOUBLE_GAME = false;
      GLB_DOUBLEGAME_STEP = 0;
    }
    return;
  }
  GLB_DOUBLEGAME_STEP = 0;
  if (bar) bar->Show_double_proposal();
}

void GAME_ROOT::close_popup_joker_doubleup() {
  if (auto* rescue = find_screen<POPUP_joker_doubleup>(*this)) rescue->kill();
}
