#pragma once
// A headless GAME_ROOT on the stage, not booted: a temporary data folder, the manual clock at a
// fixed date, a seeded random source, the classic table (not the tournament) loaded.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "hand_notation.h"

class RootFixture : public GameFixture {
protected:
  RootFixture() : GameFixture({.folder = "vp_engine_root", .drain_on_advance = false}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root();
    root->GLB_TOURNAMENT_GAME = false;  // the main menu has been seen
    root->LOAD_GOOD_TABLE_INFOS("JACK_OR_BETTER");
  }

  double now() const { return services().scheduler.now_ms(); }

  void set_hand(const std::string& cards, std::vector<int32_t> holds = {0, 0, 0, 0, 0}) {
    engine::HandSlots hand = engine::test_support::parse_hand(cards);
    for (int i = 0; i < engine::HAND_SIZE; ++i) hand.GLB_ARRAY_HOLDED_CARD[i] = holds[i];
    root->set_hand_slots(hand);
  }
  engine::HandSlots hand_of(const std::string& cards) const { return engine::test_support::parse_hand(cards); }

  // Queues the random values that draw these cards: the ranks first, then the suits.
  static void queue_cards(const std::string& cards) {
    std::vector<engine::Card> parsed;
    std::istringstream in(cards);
    for (std::string word; in >> word;) parsed.push_back(engine::test_support::parse_card(word));
    std::vector<double> values;
    for (const engine::Card& c : parsed) values.push_back((c.rank - 0.5) / 13.0);
    for (const engine::Card& c : parsed) values.push_back((c.suit + 0.5) / 4.0);
    services().random.queue(values);
  }

  // A text field at `path` below `parent`, made of sprites named by the path's parts.
  static std::shared_ptr<TextField> add_text(Sprite& parent, const std::string& path) {
    Sprite* at = &parent;
    std::istringstream in(path);
    std::vector<std::string> parts;
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      auto* next = at->child_as<Sprite>(parts[i]);
      if (!next) {
        auto made = std::make_shared<Sprite>();
        made->name = parts[i];
        next = static_cast<Sprite*>(at->addChild(made));
      }
      at = next;
    }
    auto text = std::make_shared<TextField>();
    text->name = parts.back();
    at->addChild(text);
    return text;
  }

  // The pay-table area, as the start-up places it.
  Sprite& table_area() {
    if (!root->container_table_info_gain) {
      root->container_table_info_gain = std::make_shared<Sprite>();
      root->container_table_info_gain->name = "container_table_info_gain";
      root->addChild(root->container_table_info_gain);
    }
    return *root->container_table_info_gain;
  }
};
