#pragma once
// A headless game booted on the normal road and opened on the Jacks-or-Better table from the
// main menu (cash 1800, denomination 25, 3 coins), with taps by display path and queued cards for the deal, the
// draw and the double-up deal.
#include <sstream>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "hand_notation.h"
#include "table/bottom_hud_actionphase.h"
#include "table/card_double_up.h"

class DoubleUpFixture : public GameFixture {
protected:
  DoubleUpFixture() : GameFixture({.folder = "vp_doubleup"}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    boot_normal(3000);  // the start-up timer's second tick takes the normal road to the main menu
    if (!bar() && at("popup_gameplay_selector/UI_box/btn_jack_or_better")) {
      tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
      advance(1000);
    }
    ASSERT_NE(bar(), nullptr);
    ASSERT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, 1800);
    ASSERT_DOUBLE_EQ(root->GLB_BET_MULTIPLIER, 3);
    ASSERT_DOUBLE_EQ(root->GLB_MISE_VALUE, 25);
  }

  BOTTOM_HUD_Actionphase* bar() const { return root->child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase"); }
  std::string result_line() const { return text("info_BOX_results/Results_txt"); }
  Card_CLASS_double_up* double_up_card(int slot) const {
    return root->Board_Container->child_as<Card_CLASS_double_up>("CARD_on_SLOT_DOUBLE" + std::to_string(slot));
  }
  void pick(int slot) { tap("Board_Container/CARD_on_SLOT_DOUBLE" + std::to_string(slot)); }

  static std::vector<engine::Card> cards_of(const std::string& cards) {
    std::vector<engine::Card> parsed;
    std::istringstream in(cards);
    for (std::string word; in >> word;) parsed.push_back(engine::test_support::parse_card(word));
    return parsed;
  }
  // The ranks (1-13), then the suits, of the given cards.
  static void queue_cards(const std::string& cards, int32_t low_rank = 1) {
    std::vector<double> values;
    const double span = 13 - low_rank + 1;
    for (const engine::Card& c : cards_of(cards)) values.push_back((c.rank - low_rank + 0.5) / span);
    for (const engine::Card& c : cards_of(cards)) values.push_back((c.suit + 0.5) / 4);
    services().random.queue(values);
  }
  // A paid hand through the bar: DEAL, holds by tapping the cards, DRAW; ends at the offer.
  void play_hand(const std::string& dealt, const std::vector<int>& held, const std::string& drawn) {
    queue_cards(dealt);
    services().random.queue({0.9});  // no shaping call at the deal
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(600);
    for (int slot : held) tap("Board_Container/CARD_on_SLOT" + std::to_string(slot));
    if (!drawn.empty()) queue_cards(drawn);
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(1000);
  }
  // One double-up deal at cash of 2500 or less: the kind (1 to 3), then the five cards, the
  // dealer's first. Kinds 1 and 2 draw ranks from 2, others from the ace.
  static void queue_double_up(int32_t kind, const std::string& cards) {
    services().random.queue({(kind - 0.5) / 3});
    queue_cards(cards, kind <= 2 ? 2 : 1);
  }
  // The yes button, then the double-up cards dealt; the pick is open.
  void double_up(int32_t kind, const std::string& cards) {
    queue_double_up(kind, cards);
    tap("bottom_HUD_Actionphase/BTN_Double_yes");
    advance(600);
  }
};
