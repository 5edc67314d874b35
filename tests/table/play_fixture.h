#pragma once
// A headless game that took the normal start road and opened Jacks or Better from the main
// menu (denomination 25), at a fixed clock and seed, with taps by display path.
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "table/bottom_hud_actionphase.h"
#include "table/card_class.h"

class PlayFixture : public GameFixture {
protected:
  PlayFixture() : GameFixture({.folder = "vp_play"}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    boot_normal(2000);  // the start-up timer's second tick takes the normal road to the main menu
    tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
    advance(1000);  // the main menu's closing
    ASSERT_NE(bar(), nullptr);
  }

  BOTTOM_HUD_Actionphase* bar() const { return root->child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase"); }
  bool dimmed(const std::string& path) const {
    DisplayObject* button = at(path);
    return button && BOTTOM_HUD_Actionphase::is_dimmed(*button);
  }
  // Queues one deal of these cards (ranks 1-13, suits 0-3), the shaping draw left out.
  static void queue_deal(const std::vector<int>& ranks, const std::vector<int>& suits) {
    queue_draw(ranks, suits);
    services().random.queue({0.9});  // no shaping call at this deal
  }
  static void queue_draw(const std::vector<int>& ranks, const std::vector<int>& suits) {
    std::vector<double> values;
    for (int r : ranks) values.push_back((r - 0.5) / 13);
    for (int s : suits) values.push_back((s + 0.5) / 4);
    services().random.queue(values);
  }
  // Cards on the board by display name, in display order.
  std::vector<Card_CLASS*> cards_named(const std::string& name) const {
    std::vector<Card_CLASS*> found;
    for (const DisplayPtr& child : root->Board_Container->children())
      if (child->name == name)
        if (auto* card = dynamic_cast<Card_CLASS*>(child.get())) found.push_back(card);
    return found;
  }
};
