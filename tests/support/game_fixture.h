#pragma once
// The shared base of the scenario fixtures: a headless game in a temporary data folder at a
// fixed clock (and, if asked, a fixed seed), a root on the stage booted on demand, and lookups
// and taps by display path. Each fixture picks its own details through `GameFixtureOptions`.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game_root.h"
#include "platform/date.h"
#include "platform/services.h"
#include "platform/text.h"
#include "temp_folder.h"

struct GameFixtureOptions {
  std::string folder = "vp_game";  // the temporary data folder's name, before its random tail
  double start_ms = Date::local(2026, 2, 5, 10, 15, 30).getTime();
  std::optional<uint32_t> random_seed = 42;  // none: the random source as installed
  bool drain_on_advance = true;              // run the setup queue after each clock step
};

class GameFixture : public ::testing::Test {
protected:
  explicit GameFixture(GameFixtureOptions options = {}) : start_ms(options.start_ms), options_(std::move(options)) {}

  void SetUp() override {
    make_data_dir();
    if (HasFatalFailure()) return;
    install();
  }
  void TearDown() override {
    root.reset();
    reset_services();
    std::filesystem::remove_all(data_dir);
  }

  // A fresh set of services on the same data folder: the next start of the app.
  void install() {
    root.reset();
    reset_services();
    install_headless_services(data_dir, start_ms);
    if (options_.random_seed) services().random.seed(*options_.random_seed);
  }
  // A root on the stage, not booted.
  GAME_ROOT& add_root() {
    root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    return *root;
  }
  // A root on the stage with the start-up's artwork placed, not booted.
  GAME_ROOT& add_root_with_artwork() {
    add_root();
    root->place_root_artwork();
    setup_queue().drain();
    return *root;
  }
  GAME_ROOT& boot() {
    add_root();
    root->BOOT_GAME_ROOT();
    setup_queue().drain();
    return *root;
  }
  // The stores of a player past the terms and the tutorial, on the current version.
  static void write_normal_road() {
    services().files->write_text("Preferences/version.txt", "1.4.0");
    Store& tuto = services().stores->open("TutoStep");
    tuto.set("Tutostep_number", int32_t{3});
    tuto.flush();
  }
  // The normal start road; `settle_ms` lets the start-up timer's second tick reach the main menu.
  void boot_normal(double settle_ms = 2000) {
    write_normal_road();
    boot();
    advance(settle_ms);
  }
  void advance(double ms) {
    services().manual_clock->advance(ms);
    if (options_.drain_on_advance) setup_queue().drain();
  }

  DisplayObject* at(const std::string& path) const { return root->find_path(path); }
  std::string text(const std::string& path) const {
    auto* field = dynamic_cast<TextField*>(at(path));
    return field ? field->text() : "<no text " + path + ">";
  }
  // Present, and neither it nor any parent hidden.
  bool shown(const std::string& path) const {
    DisplayObject* object = at(path);
    for (DisplayObject* o = object; o; o = o->parent())
      if (!o->visible) return false;
    return object != nullptr;
  }
  int count_named(const std::string& name) const {
    const auto& kids = root->children();
    return static_cast<int>(
        std::count_if(kids.begin(), kids.end(), [&](const DisplayPtr& c) { return c->name == name; }));
  }
  // A plain sprite of this name on top of the root's children.
  DisplayObject* add_named(const std::string& name, bool visible = true) {
    auto piece = std::make_shared<Sprite>();
    piece->name = name;
    piece->visible = visible;
    return root->addChild(piece);
  }
  DisplayObject* top_child() const { return root->getChildAt(root->numChildren() - 1); }
  static Point centre(const DisplayObject* object) {
    Rect r = object->bounds_in(services().stage.get());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static void tap_at(Point p) {
    services().stage->pointer_down(p.x, p.y);
    setup_queue().drain();
    services().stage->pointer_up(p.x, p.y);
    setup_queue().drain();
  }
  // Press and release at the object's centre; whatever lies on top there takes them.
  void tap(const std::string& path) {
    DisplayObject* object = at(path);
    ASSERT_NE(object, nullptr) << path;
    tap_at(centre(object));
  }

  const double start_ms;
  std::string data_dir;
  std::shared_ptr<GAME_ROOT> root;

private:
  void make_data_dir() {
    data_dir = make_temp_folder(options_.folder);
    ASSERT_FALSE(data_dir.empty());
  }

  GameFixtureOptions options_;
};
