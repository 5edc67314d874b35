// Hands played one after another leave nothing behind. After a first run of hands has opened
// what opens once (the first offers, the first level-ups, the daily rewards), as many hands
// again leave the display tree, the timeline, the stores and the heap the same size: nothing
// the game keeps grows with the number of hands played.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "../support/game_fixture.h"
#include "core/stores_names.h"
#include "ui/screen.h"

namespace {

// The headless player records every sound it is asked for; a long run must not measure that.
class SilentSound : public SoundPlayer {
public:
  void play_effect(const std::string&) override {}
  void play_music(const std::string&, std::function<void()> on_complete) override {
    music_done_ = std::move(on_complete);
  }
};

struct Held {
  size_t nodes = 0;        // display objects on the stage
  size_t pending = 0;      // delayed calls, timers and tweens still to run
  size_t store_bytes = 0;  // the stores the game keeps, in their saved form
  size_t heap = 0;         // bytes in use on the heap
};

size_t count_nodes(const DisplayObject& object) {
  size_t n = 1;
  object.visit_children([&n](DisplayObject& child) { n += count_nodes(child); });
  return n;
}

class LongPlayTest : public GameFixture {
protected:
  LongPlayTest() : GameFixture({.folder = "vp_long_play"}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    services().sound = std::make_unique<SilentSound>();
    write_normal_road();
    Store& wallet = services().stores->open(store_names::core_values);
    wallet.set("Cash_amount", 500000.0);
    wallet.flush();
    boot();
    advance(2000);
    tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
    advance(1000);
    ASSERT_TRUE(shown("bottom_HUD_Actionphase/BTN_Deal"));
  }

  // The close or OK button inside `object`, if it has a shown one.
  static DisplayObject* close_button(DisplayObject& object) {
    const std::string& n = object.name;
    if (n.find("lose") != std::string::npos || n.find("btn_ok") != std::string::npos) {
      bool visible = true;
      for (const DisplayObject* o = &object; o; o = o->parent()) visible = visible && o->visible;
      if (visible) return &object;
    }
    DisplayObject* found = nullptr;
    object.visit_children([&found](DisplayObject& child) {
      if (!found) found = close_button(child);
    });
    return found;
  }

  // Opens the reward screens' prizes and closes the boxes and offers over the table.
  void clear_table() {
    for (int i = 0; i < 8; ++i) {
      DisplayObject* top = top_child();
      const std::string name = top->name;
      if (shown(name + "/BTN_OPEN")) {
        tap(name + "/BTN_OPEN");
        advance(3000);
        if (shown(name + "/BTN_THANKS")) tap(name + "/BTN_THANKS");
        advance(2000);
        continue;
      }
      if (!dynamic_cast<Screen*>(top) || name == "bottom_HUD_Actionphase") return;
      DisplayObject* close = close_button(*top);
      if (!close) return;
      ++closed[name];
      tap_at(centre(close));
      advance(1500);
    }
  }

  // One hand as a player plays it: deal, draw, collect a win, close what opened.
  void play_hand() {
    clear_table();
    const int32_t step = root->GLB_ROUND_STEP;
    tap("bottom_HUD_Actionphase/BTN_Deal");
    if (root->GLB_ROUND_STEP != step) ++dealt;
    advance(800);
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(2500);
    if (shown("bottom_HUD_Actionphase/BTN_Double_no")) {
      tap("bottom_HUD_Actionphase/BTN_Double_no");
      advance(1500);
    }
    clear_table();
    advance(500);
    if (root->GLB_CASH_AMOUNT < 100000) root->GLB_CASH_AMOUNT = 500000;  // never out of credits
  }

  // What the game holds once the table has settled after a hand.
  Held held() {
    advance(10000);
    clear_table();
    Held h;
    h.nodes = count_nodes(*services().stage);
    h.pending = services().scheduler.pending_count();
    for (const char* name : {store_names::core_values, store_names::tutorial_step, store_names::stats,
                             store_names::leaving_date, store_names::first_launch, store_names::tournament,
                             store_names::card_backs, store_names::backgrounds, store_names::packs_of_cards})
      h.store_bytes += store_json::encode(services().stores->open(name).values()).size();
    h.heap = mallinfo2().uordblks;
    return h;
  }

  int dealt = 0;
  std::map<std::string, int> closed;
};

TEST_F(LongPlayTest, AsManyHandsAgainLeaveTheGameTheSameSize) {
  const int hands = 300;
  for (int i = 0; i < hands; ++i) play_hand();
  const int dealt_first = dealt;
  const Held first = held();
  for (int i = 0; i < hands; ++i) play_hand();
  const Held second = held();

  // The run did play: most taps dealt, and offers and reward screens came and went.
  EXPECT_GT(dealt_first, hands * 3 / 4);
  EXPECT_GT(dealt - dealt_first, hands * 3 / 4);
  EXPECT_FALSE(closed.empty());

  // The settled table shows the same pieces and runs the same timers each time, but for the
  // last hand's notice (a win's highlight or the hint box over the table).
  EXPECT_LE(second.nodes, first.nodes + 8);
  EXPECT_LE(second.pending, first.pending + 2);
  EXPECT_LE(second.store_bytes, first.store_bytes + 64);  // counts and amounts may gain a digit
  // A few hundred bytes a hand would be tens of kilobytes here.
  EXPECT_LT(static_cast<double>(second.heap), static_cast<double>(first.heap) + 32 * 1024)
      << "heap " << first.heap << " -> " << second.heap;
}

// The table closed for the lobby and opened again, a few hands each time: the screens that close
// leave the tree, their timers and their memory with them.
TEST_F(LongPlayTest, TripsBetweenLobbyAndTableLeaveNothingBehind) {
  const std::string lobby_door = "popup_gameplay_selector/UI_box/btn_jack_or_better";
  auto trip = [this, &lobby_door] {
    for (int i = 0; i < 3; ++i) play_hand();
    // The last hand over (drawn, its win collected, an ad break gone), then to the lobby.
    for (int i = 0; i < 10 && !shown(lobby_door); ++i) {
      if (root->GLB_ROUND_STEP == 2) tap("bottom_HUD_Actionphase/BTN_Deal");  // a hand left at its draw
      advance(2500);
      if (shown("bottom_HUD_Actionphase/BTN_Double_no")) tap("bottom_HUD_Actionphase/BTN_Double_no");
      advance(1500);
      clear_table();
      if (!root->GLB_GAMEPHASE_LAUNCHED && shown("bottom_HUD_Actionphase/BTN_lobby_back")) {
        tap("bottom_HUD_Actionphase/BTN_lobby_back");
        advance(2000);
        clear_table();
      } else {
        advance(5000);
      }
    }
    ASSERT_TRUE(shown(lobby_door));
    // An ad break that came meanwhile covers the lobby for its seconds.
    for (int i = 0; i < 10 && count_named("popup_circle_loader_screen") > 0; ++i) advance(2000);
    tap(lobby_door);
    advance(1000);
    ASSERT_TRUE(shown("bottom_HUD_Actionphase/BTN_Deal"));
  };
  const int trips = 40;
  for (int i = 0; i < trips && !HasFatalFailure(); ++i) trip();
  const Held first = held();
  for (int i = 0; i < trips && !HasFatalFailure(); ++i) trip();
  const Held second = held();

  EXPECT_LE(second.nodes, first.nodes + 8);
  EXPECT_LE(second.pending, first.pending + 2);
  EXPECT_LE(second.store_bytes, first.store_bytes + 64);
  EXPECT_LT(static_cast<double>(second.heap), static_cast<double>(first.heap) + 32 * 1024)
      << "heap " << first.heap << " -> " << second.heap;
}

}  // namespace
