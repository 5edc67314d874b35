#pragma once
// A headless game that took the normal start road and opened Jacks or Better from the main
// menu (denomination 25), at a fixed clock and seed, with taps by display path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "table/bottom_hud_actionphase.h"
#include "table/card_class.h"

class PlayFixture : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/vp_play_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    data_dir = pattern;
    install_headless_services(data_dir, Date::local(2026, 2, 5, 10, 15, 30).getTime());
    services().random.seed(42);
    services().files->write_text("Preferences/version.txt", "1.4.0");
    Store& tuto = services().stores->open("TutoStep");
    tuto.set("Tutostep_number", int32_t{3});
    tuto.flush();
    root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->BOOT_GAME_ROOT();
    setup_queue().drain();
    advance(2000);  // the start-up timer's second tick takes the normal road to the main menu
    tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
    advance(1000);  // the main menu's closing
    ASSERT_NE(bar(), nullptr);
  }
  void TearDown() override {
    root.reset();
    reset_services();
    std::filesystem::remove_all(data_dir);
  }

  void advance(double ms) {
    services().manual_clock->advance(ms);
    setup_queue().drain();
  }
  BOTTOM_HUD_Actionphase* bar() const { return root->child_as<BOTTOM_HUD_Actionphase>("bottom_HUD_Actionphase"); }
  DisplayObject* at(const std::string& path) const { return root->find_path(path); }
  std::string text(const std::string& path) const {
    auto* field = dynamic_cast<TextField*>(at(path));
    return field ? field->text() : "<no text " + path + ">";
  }
  Point centre(DisplayObject* object) const {
    Rect r = object->bounds_in(services().stage.get());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Press and release at the object's centre; whatever lies on top there takes them.
  void tap(const std::string& path) {
    DisplayObject* object = at(path);
    ASSERT_NE(object, nullptr) << path;
    tap_at(centre(object));
  }
  void tap_at(Point p) {
    services().stage->pointer_down(p.x, p.y);
    setup_queue().drain();
    services().stage->pointer_up(p.x, p.y);
    setup_queue().drain();
  }
  bool dimmed(const std::string& path) const {
    DisplayObject* button = at(path);
    return button && BOTTOM_HUD_Actionphase::is_dimmed(*button);
  }
  bool shown(const std::string& path) const {
    DisplayObject* object = at(path);
    for (DisplayObject* o = object; o; o = o->parent())
      if (!o->visible) return false;
    return object != nullptr;
  }
  // Queues one deal of these cards (ranks 1-13, suits 0-3), the shaping draw left out.
  void queue_deal(const std::vector<int>& ranks, const std::vector<int>& suits) {
    std::vector<double> values;
    for (int r : ranks) values.push_back((r - 0.5) / 13);
    for (int s : suits) values.push_back((s + 0.5) / 4);
    values.push_back(0.9);  // no shaping call at this deal
    services().random.queue(values);
  }
  void queue_draw(const std::vector<int>& ranks, const std::vector<int>& suits) {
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

  std::string data_dir;
  std::shared_ptr<GAME_ROOT> root;
};
