#pragma once
// A headless game in a temporary data folder at a fixed clock and seed. `boot_normal` takes
// the normal start road to the main menu, `boot_first_use` a fresh install to the terms.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/services.h"
#include "platform/text.h"

class LobbyFixture : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/vp_lobby_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    data_dir = pattern;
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
    install_headless_services(data_dir, Date::local(2026, 2, 5, 10, 15, 30).getTime());
    services().random.seed(42);
  }
  void boot() {
    root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->BOOT_GAME_ROOT();
    setup_queue().drain();
    advance(2000);  // the start-up timer's second tick
  }
  void boot_normal() {
    services().files->write_text("Preferences/version.txt", "1.4.0");
    Store& tuto = services().stores->open("TutoStep");
    tuto.set("Tutostep_number", int32_t{3});
    tuto.flush();
    boot();
    ASSERT_NE(menu(), nullptr);
  }
  void advance(double ms) {
    services().manual_clock->advance(ms);
    setup_queue().drain();
  }
  POPUP_gameplay_selector* menu() const { return root->child_as<POPUP_gameplay_selector>("popup_gameplay_selector"); }
  DisplayObject* at(const std::string& path) const { return root->find_path(path); }
  std::string text(const std::string& path) const {
    auto* field = dynamic_cast<TextField*>(at(path));
    return field ? field->text() : "<no text " + path + ">";
  }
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
  Point centre(const DisplayObject* object) const {
    Rect r = object->bounds_in(services().stage.get());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tap_at(Point p) {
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

  std::string data_dir;
  std::shared_ptr<GAME_ROOT> root;
};
