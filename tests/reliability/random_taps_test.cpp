// A long run of random taps, drags, clock steps and clock jumps over the whole game, with the invariants a
// player relies on checked after every step: the cash is a number and never negative, the
// credits follow the cash, and a deactivate writes stores that a new start reads back.
// VP_TAPS_SEED picks another run to explore; the suite always uses the fixed one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "../support/game_fixture.h"

namespace {

class RandomTapsTest : public GameFixture {
protected:
  // The close or OK button of the topmost screen, if it has one.
  static DisplayObject* dismiss_button(DisplayObject& object) {
    const std::string& n = object.name;
    if (object.visible && (n.find("lose") != std::string::npos || n.find("btn_ok") != std::string::npos))
      return &object;
    DisplayObject* found = nullptr;
    object.visit_children([&found](DisplayObject& child) {
      if (!found) found = dismiss_button(child);
    });
    return found;
  }
  static bool shown_object(const DisplayObject* object) {
    for (const DisplayObject* o = object; o; o = o->parent())
      if (!o->visible) return false;
    return true;
  }
};

void check_money(const GAME_ROOT& game, int step) {
  ASSERT_FALSE(std::isnan(game.GLB_CASH_AMOUNT)) << "step " << step;
  ASSERT_GE(game.GLB_CASH_AMOUNT, 0) << "step " << step;
  ASSERT_GE(game.GLB_JACKPOT_AMOUNT, 0) << "step " << step;
  if (game.GLB_MISE_VALUE > 0 && !std::isnan(game.GLB_CREDITS) && !game.GLB_LUCKY_CLOVER_GAME &&
      !game.GLB_TOURNAMENT_GAME && !game.GLB_IS_DRAWING && !game.GLB_DOUBLE_GAME) {
    ASSERT_LE(game.GLB_CREDITS * game.GLB_MISE_VALUE, game.GLB_CASH_AMOUNT + 1e-6) << "step " << step;
  }
}

TEST_F(RandomTapsTest, ThousandsOfRandomInputsKeepTheMoneySoundAndTheStoresReadable) {
  boot();
  advance(2500);
  // Through the terms, to the lobby, then anywhere the taps lead.
  if (DisplayObject* play = at("Popup_presentation_Slides/popup_term_service_FTUX/btn_accept_terms"))
    tap_at(centre(play));
  advance(1500);

  const char* env_seed = std::getenv("VP_TAPS_SEED");
  std::mt19937 rng(env_seed ? std::atoi(env_seed) : 20261227);
  std::uniform_real_distribution<double> xs(0, 1136), ys(0, 640), unit(0, 1);
  const int steps = 4000;
  int hands_dealt = 0;
  bool dealt_this_hand = false;
  for (int step = 0; step < steps; ++step) {
    const double roll = unit(rng);
    Stage& stage = *services().stage;
    // Half of the taps go to the controls a player uses most, so hands really get played.
    const char* const aimed[] = {
        "bottom_HUD_Actionphase/BTN_Deal", "Board_Container/CARD_on_SLOT1", "bottom_HUD_Actionphase/BTN_Double_yes",
        "popup_gameplay_selector/UI_box/btn_jack_or_better", "popup_gameplay_selector/UI_box/btn_deuces_wild"};
    DisplayObject* target = at(aimed[static_cast<size_t>(unit(rng) * 5) % 5]);
    DisplayObject* top = root->numChildren() ? root->getChildAt(root->numChildren() - 1) : nullptr;
    DisplayObject* dismiss = top ? dismiss_button(*top) : nullptr;
    if (roll < 0.15 && dismiss && shown_object(dismiss)) {
      tap_at(centre(dismiss));
    } else if (roll < 0.40 && target && shown_object(target)) {
      tap_at(centre(target));
    } else if (roll < 0.70) {
      tap_at({xs(rng), ys(rng)});
    } else if (roll < 0.78) {
      const double x = xs(rng), y = ys(rng);
      stage.pointer_down(x, y);
      stage.pointer_move(x + 40, y);
      stage.pointer_up(xs(rng), ys(rng));
    } else if (roll < 0.97) {
      advance(unit(rng) * 3000);
    } else if (roll < 0.98) {
      services().lifecycle.raise_deactivate();
      services().lifecycle.raise_activate();
    } else if (roll < 0.99) {
      // The device clock is set back or forward by up to two days while the game runs.
      ManualClock& clock = *services().manual_clock;
      clock.set(clock.now_ms() + (unit(rng) - 0.5) * 4 * 86400 * 1000);
    } else {
      advance(3600 * 1000 * unit(rng));  // an hour away or less, in one jump
    }
    if (root->GLB_ROUND_STEP == 2 && !dealt_this_hand) ++hands_dealt;
    dealt_this_hand = root->GLB_ROUND_STEP == 2;
    check_money(*root, step);
    if (HasFatalFailure()) return;
  }

  EXPECT_GT(hands_dealt, 0);  // the taps did reach the table and deal

  // What a deactivate saves, a new start reads back.
  const double cash = root->GLB_CASH_AMOUNT;
  services().lifecycle.raise_deactivate();
  root.reset();
  install();
  boot();
  advance(2500);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash);
}

}  // namespace
