#pragma once
// A headless game in a temporary data folder at a fixed clock and seed, booted on demand.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"

class StartupFixture : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/vp_startup_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    data_dir = pattern;
    install();
  }
  void TearDown() override {
    root.reset();
    reset_services();
    std::filesystem::remove_all(data_dir);
  }
  // A fresh set of services on the same data folder (a new start of the app).
  void install() {
    root.reset();
    reset_services();
    install_headless_services(data_dir, start_ms);
    services().random.seed(42);
  }
  GAME_ROOT& boot() {
    root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->BOOT_GAME_ROOT();
    setup_queue().drain();
    return *root;
  }
  void advance(double ms) { services().manual_clock->advance(ms); }
  FakeHttp& http() { return static_cast<FakeHttp&>(*services().http); }
  // The names of the root's children, bottom first.
  std::vector<std::string> child_names() const {
    std::vector<std::string> names;
    for (const DisplayPtr& child : root->children()) names.push_back(child->name);
    return names;
  }
  DisplayObject* add_named(const std::string& name, bool visible = true) {
    auto piece = std::make_shared<Sprite>();
    piece->name = name;
    piece->visible = visible;
    return root->addChild(piece);
  }

  const double start_ms = Date::local(2026, 2, 5, 10, 15, 30).getTime();
  std::string data_dir;
  std::shared_ptr<GAME_ROOT> root;
};
