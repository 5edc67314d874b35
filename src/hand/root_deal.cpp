// The deal and the draw on the root: stake, cards, evaluation at the press, then the cards
// revealed one every GLB_timelaps_distrib_card seconds and the round step moved on.
#include <cmath>
#include <vector>

#include "core/game_root.h"
#include "engine/card_generation.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/services.h"

namespace {

// The game's source, passed to the card draws as itself: a direct call per draw.
auto game_random() {
  return [] { return Math_random(); };
}

engine::TableMode table_mode(const GAME_ROOT& root) {
  if (root.GLB_LUCKY_CLOVER_GAME) return engine::TableMode::lucky_clover;
  if (root.GLB_TOURNAMENT_GAME) return engine::TableMode::tournament;
  return engine::TableMode::normal;
}

bool with_jokers(const GAME_ROOT& root) { return engine::deals_jokers(root.current_variant()); }

// n gaps, kept to the microsecond so that 3 x 0.1 s falls due at 300 ms exactly.
double reveal_delay(const GAME_ROOT& root, int n) { return std::round(n * root.GLB_timelaps_distrib_card * 1e6) / 1e6; }

// Shows the cards of `slots` one after another, then runs ROUND_STEP_UPDATE(end_step).
void schedule_reveal(GAME_ROOT& root, const std::vector<int>& slots, int32_t end_step) {
  GAME_ROOT* self = &root;
  const engine::HandSlots hand = root.hand_slots();
  int n = 0;
  for (int slot : slots) {
    ++n;
    const engine::Card card = hand.card(slot);
    root.after(reveal_delay(root, n), "LoadSprite_item", [self, card, slot] {
      self->LoadSprite_item(engine::suit_text(card.suit), engine::rank_text(card.rank), slot);
    });
  }
  root.after(reveal_delay(root, n + 1), "ROUND_STEP_UPDATE", [self, end_step] { self->ROUND_STEP_UPDATE(end_step); });
}

// Steps shared by the deal and the draw before the cards are made.
void open_press(GAME_ROOT& root, bool tournament) {
  if (!tournament) root.close_popup_joker_doubleup();
  root.GLB_GAMEPHASE_LAUNCHED = true;
  root.DISPLAY_MSG_INFO_WIN("");
}

void deal(GAME_ROOT& root, bool tournament) {
  open_press(root, tournament);
  root.REMOVE_Bar_Result_Highlight();
  if (tournament) {
    root.USER_PAY_TO_DEAL_TOURNAMENT();
  } else {
    root.USER_PAY_TO_DEAL();
  }
  root.NEW_DECK();
  root.CHECK_COMBINATION();  // round step 1: the dealt hand is announced, not paid
  root.GLB_IS_DRAWING = true;
  root.GLB_ROUND_STEP = 2;
  if (!tournament) root.CASINO_GIVE_A_BIT_OF_PIGGY_COIN();
}

void draw(GAME_ROOT& root, bool tournament) {
  open_press(root, tournament);
  root.REFRESH_DECK_2nd_ROUND();
  root.CHECK_COMBINATION();  // round step 2: the final hand is paid or booked as lost
  root.GLB_IS_DRAWING = true;
}

}  // namespace

void GAME_ROOT::Process_LaunchDeal() {
  if (GLB_ROUND_STEP == 1) {
    deal(*this, false);
  } else {
    draw(*this, false);
  }
}

void GAME_ROOT::PROCESS_LAUNCH_DEAL_TOURNAMENT() {
  if (GLB_ROUND_STEP == 1) {
    deal(*this, true);
  } else {
    draw(*this, true);
  }
}

void GAME_ROOT::NEW_DECK() {
  REMOVE_ALL_IN_BOARD_CONTAINER();
  INIT_CARDS_BACK();
  engine::HandSlots hand = hand_slots();
  // Shaping's deal-time call sees each generated set, duplicates included.
  engine::generate_deal(hand, with_jokers(*this), table_mode(*this), to_int32(GLB_SUPER_LUCKY_COEFF), game_random(),
                        [this](const engine::HandSlots& generated) {
                          set_hand_slots(generated);
                          CHECK_CLOVER_HACK();
                        });
  set_hand_slots(hand);  // the new cards, nothing held
  schedule_reveal(*this, {0, 1, 2, 3, 4}, 2);
}

// The free slots are drawn again while they repeat a card; a shaped draw is also drawn again
// while the judge rejects it, up to the retry limit as the judge has just left it. The random
// draws thus come in the order: the cards of a generation, then the judge's own draw.
void GAME_ROOT::REFRESH_DECK_2nd_ROUND() {
  const bool shaped = shaping_applies();
  engine::HandSlots hand = hand_slots();
  int32_t retries = 0;
  bool rejected = false;
  for (;;) {
    engine::generate_draw(hand, with_jokers(*this), game_random());
    set_hand_slots(hand);
    if (!shaped) break;
    rejected = !CHECK_CLOVER_HACK();  // may complete a held pair to four of a kind
    if (!rejected || retries >= shaping_retry_limit()) break;
    ++retries;
    hand = hand_slots();
  }
  shaping_after_draw(shaped, rejected);

  REMOVE_CARDS_NOT_LOCKED();
  const engine::HandSlots final_hand = hand_slots();
  std::vector<int> free_slots;
  for (int slot = 0; slot < engine::HAND_SIZE; ++slot) {
    if (!final_hand.is_held(slot)) free_slots.push_back(slot);
  }
  schedule_reveal(*this, free_slots, 1);
}
