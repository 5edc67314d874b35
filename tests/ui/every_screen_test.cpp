// Opens every screen the game has, the way the game opens it, and fails on any part a screen
// relies on that its art does not have.
#include <string>

#include "../support/game_fixture.h"
#include "game/all_screens.h"
#include "screen_openings.h"
#include "ui/screen.h"

namespace {

// Shared base for both tests. It narrows the warning list to what the test itself causes and turns
// whatever is left in that list into test failures.
class EveryScreenTest : public GameFixture {
protected:
  EveryScreenTest() : GameFixture({.folder = "vp_every_screen"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    // Runs after the base set-up, so a warning recorded before or during it is not charged to the
    // test.
    clear_missing_part_warnings();
  }
  // Reads the list without emptying it, so a caller that checks more than once has to clear it in
  // between. ADD_FAILURE is non-fatal: three warnings give three failures and the test carries on.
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
  // One drain serves both launches above, and the single check at the end covers everything since
  // set-up, so a failure here does not say which screen caused it.
  setup_queue().drain();
  advance(3000);
  expect_no_missing_part();
}

// The first object of that name anywhere under `parent`.
const DisplayObject* find_anywhere(const Sprite& parent, const std::string& name) {
  for (int i = 0; i < parent.numChildren(); ++i) {
    const DisplayObject* child = parent.getChildAt(i);
    if (child->name == name) return child;
    if (const auto* sprite = dynamic_cast<const Sprite*>(child))
      if (const DisplayObject* found = find_anywhere(*sprite, name)) return found;
  }
  return nullptr;
}

// Each screen of the game's list, opened as its class says, shows up and has every part it uses.
TEST_F(EveryScreenTest, EveryListedScreenOpensWithEveryPartItUses) {
  boot_normal();
  all_screens::each([&]<class T>() {
    SCOPED_TRACE(std::string(T::DISPLAY_NAME));
    auto settle = [] { setup_queue().drain(); };
    if constexpr (requires { T::OPEN(*root, settle); })
      T::OPEN(*root, settle);
    else
      T::OPEN(*root);
    settle();
    EXPECT_TRUE(find_anywhere(*root, std::string(T::DISPLAY_NAME))) << "not opened";
    advance(100);
    expect_no_missing_part();
    clear_missing_part_warnings();
  });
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
