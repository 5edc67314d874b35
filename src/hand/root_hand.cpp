// The hand fields of the root as the pure engine sees them, card generation on the root's random
// source, and the end of a reveal.
#include "core/game_root.h"
#include "engine/card_generation.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace {

// A slot array of any length reads as five entries (missing ones 0).
int32_t slot_value(const std::vector<int32_t>& values, int slot) {
  return slot < static_cast<int>(values.size()) ? values[slot] : 0;
}

std::vector<int32_t> as_vector(const std::array<int32_t, engine::HAND_SIZE>& values) {
  return {values.begin(), values.end()};
}

// The game's source, passed to the card draws as itself: a direct call per draw.
auto game_random() {
  return [] { return Math_random(); };
}

}  // namespace

engine::HandSlots GAME_ROOT::hand_slots() const {
  engine::HandSlots hand;
  for (int slot = 0; slot < engine::HAND_SIZE; ++slot) {
    hand.GLB_ARRAY_RANK[slot] = slot_value(GLB_ARRAY_RANK, slot);
    hand.GLB_ARRAY_SUIT[slot] = slot_value(GLB_ARRAY_SUIT, slot);
    hand.GLB_ARRAY_HOLDED_CARD[slot] = slot_value(GLB_ARRAY_HOLDED_CARD, slot);
  }
  return hand;
}

void GAME_ROOT::set_hand_slots(const engine::HandSlots& hand) {
  GLB_ARRAY_RANK = as_vector(hand.GLB_ARRAY_RANK);
  GLB_ARRAY_SUIT = as_vector(hand.GLB_ARRAY_SUIT);
  GLB_ARRAY_HOLDED_CARD = as_vector(hand.GLB_ARRAY_HOLDED_CARD);
}

engine::VariantId GAME_ROOT::current_variant() const {
  return GLB_GAMEPLAY_SELECTED.id().value_or(engine::VariantId::JACK_OR_BETTER);
}

double GAME_ROOT::randomRange(double min, double max) const {
  return engine::randomRange(to_int32(min), to_int32(max), game_random());
}

bool GAME_ROOT::CHECK_IF_CLONE_CARD() const { return engine::CHECK_IF_CLONE_CARD(hand_slots()); }

bool GAME_ROOT::SHUFFLING_CARD_ROUND_ONE() {
  engine::HandSlots hand = hand_slots();
  const bool duplicate = engine::SHUFFLING_CARD_ROUND_ONE(hand, engine::deals_jokers(current_variant()), game_random());
  set_hand_slots(hand);
  return duplicate;
}

bool GAME_ROOT::SHUFFLING_CARD_ROUND_TWO() {
  engine::HandSlots hand = hand_slots();
  const bool duplicate = engine::SHUFFLING_CARD_ROUND_TWO(hand, engine::deals_jokers(current_variant()), game_random());
  set_hand_slots(hand);
  return duplicate;
}

void GAME_ROOT::INIT_CARDS_BACK() {
  for (int32_t slot = 0; slot < engine::HAND_SIZE; ++slot) LoadSprite_cards_back(slot);
}

void GAME_ROOT::ROUND_STEP_UPDATE(int32_t step) {
  GLB_ROUND_STEP = step;
  GLB_IS_DRAWING = false;
  if (step == 1) {
    if (GLB_WIN_HAND) {
      // A paid win outside the tournament goes on to the double-up offer.
      if (!GLB_TOURNAMENT_GAME) {
        DOUBLE_GAIN_PROPOSAL();
      } else {
        GLB_GAMEPHASE_LAUNCHED = false;
      }
      GLB_WIN_HAND = false;
    } else {
      GLB_GAMEPHASE_LAUNCHED = false;
    }
    apply_bar_button_states();
  } else if (step == 2) {
    apply_bar_button_states();
  }
}
