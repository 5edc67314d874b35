/*
 * Boots the game to the main menu before each test body, so root is ready when the helpers use it.
 * Screen lookups search root afresh, while the openers and the press and release helpers drain the
 * setup queue, so that a test sees the queued work done.
 */
#pragma once
// A normal start to the main menu, with lookups of the collection screens and the reward
// screens, and pointer steps by hand for the drag tests.
#include <memory>
#include <string>

#include "../support/game_fixture.h"
#include "rewards/popup_backcard_collection.h"
#include "rewards/popup_background_collection.h"
#include "rewards/popup_packofcards_collection.h"
#include "rewards/popup_reward_screen_dailymission.h"
#include "rewards/popup_reward_screen_levelup.h"
#include "rewards/popup_section_collection.h"
#include "ui/open_screen.h"

class RewardsFixture : public GameFixture {
protected:
  RewardsFixture() : GameFixture({.folder = "vp_rewards"}) {}
  void SetUp() override {
    // The base set-up has to come first, as the boot relies on what it prepares.
    GameFixture::SetUp();
    boot_normal();
  }
  POPUP_section_collection* section() const { return find_screen<POPUP_section_collection>(*root); }
  POPUP_backcard_collection* backs() const { return find_screen<POPUP_backcard_collection>(*root); }
  POPUP_background_collection* backgrounds() const { return find_screen<POPUP_background_collection>(*root); }
  POPUP_packofcards_collection* packs() const { return find_screen<POPUP_packofcards_collection>(*root); }
  void open_collections() {
    root->CONSTRUCT_POPUP_SECTION_COLLECTION();
    setup_queue().drain();
  }
  static void down(double x, double y) {
    services().stage->pointer_down(x, y);
    setup_queue().drain();
  }
  // Unlike a press or a release, a move leaves the setup queue alone, so work queued during a drag
  // waits for the next drain.
  static void move(double x, double y) { services().stage->pointer_move(x, y); }
  static void up(double x, double y) {
    services().stage->pointer_up(x, y);
    setup_queue().drain();
  }
  std::string band_text() const { return text("Tracing_module/tracing"); }
};
