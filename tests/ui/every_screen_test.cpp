// Opens every screen the game has, the way the game opens it, and fails on any part a screen
// relies on that its art does not have.
#include <string>

#include "../support/game_fixture.h"
#include "screen_openings.h"
#include "ui/screen.h"

namespace {

class EveryScreenTest : public GameFixture {
protected:
  EveryScreenTest() : GameFixture({.folder = "vp_every_screen"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    clear_missing_part_warnings();
  }
  void expect_no_missing_part() {
    for (const std::string& warning : missing_part_warnings()) ADD_FAILURE() << warning;
  }
};

// The start-up screens of a fresh install: branding, loading, then the terms.
TEST_F(EveryScreenTest, StartUpScreensHaveEveryPartTheyUse) {
  boot();
  advance(2000);
  root->Launch_Branding_screen();
  root->Launch_Main_loading_screen();
  setup_queue().drain();
  advance(3000);
  expect_no_missing_part();
}

TEST_F(EveryScreenTest, EveryScreenOpenedFromTheLobbyAndTheTableHasEveryPartItUses) {
  boot_normal();
  for (const ScreenOpening& o : lobby_and_table_openings()) {
    SCOPED_TRACE(o.what);
    o.open(*root);
    setup_queue().drain();
    advance(100);
    expect_no_missing_part();
    clear_missing_part_warnings();
  }
}

}  // namespace
