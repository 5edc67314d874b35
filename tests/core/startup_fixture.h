#pragma once
// A headless game in a temporary data folder at a fixed clock and seed, booted on demand. The
// clock steps leave the setup queue alone.
#include <string>
#include <vector>

#include "../support/game_fixture.h"

class StartupFixture : public GameFixture {
protected:
  StartupFixture() : GameFixture({.folder = "vp_startup", .drain_on_advance = false}) {}

  FakeHttp& http() { return static_cast<FakeHttp&>(*services().http); }
  // The names of the root's children, bottom first.
  std::vector<std::string> child_names() const {
    std::vector<std::string> names;
    for (const DisplayPtr& child : root->children()) names.push_back(child->name);
    return names;
  }
};
