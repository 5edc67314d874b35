#pragma once
// A headless game in a temporary data folder at a fixed clock and seed. `boot_normal` takes
// the normal start road to the main menu, `boot` a fresh install to the terms.
#include "../support/game_fixture.h"
#include "lobby/popup_gameplay_selector.h"

class LobbyFixture : public GameFixture {
protected:
  LobbyFixture() : GameFixture({.folder = "vp_lobby"}) {}

  void boot() {
    GameFixture::boot();
    advance(2000);  // the start-up timer's second tick
  }
  void boot_normal() {
    GameFixture::boot_normal(2000);
    ASSERT_NE(menu(), nullptr);
  }
  POPUP_gameplay_selector* menu() const { return root->child_as<POPUP_gameplay_selector>("popup_gameplay_selector"); }
};
