// The script runner's `deal` and `draw` values, fed to the engine's card generation, give the
// cards they name: natural hands, deuces (wild in some variants) and jokers.
#include "app/script_hands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/card_generation.h"

namespace {

// Turns a text such as "3h 7c" into cards, in order. A word that does not parse fails the test and
// is left out, so the result is then shorter than the text.
std::vector<engine::Card> cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<engine::Card> out;
  for (std::string word; in >> word;) {
    auto card = script_hands::parse_card(word);
    EXPECT_TRUE(card) << word;
    if (card) out.push_back(*card);
  }
  return out;
}

// A random source that plays the values in order and counts what was used.
struct Queue {
  // Handed out from the front; `next` is the index of the first unused value.
  std::vector<double> values;
  size_t next = 0;
  // The returned function holds a pointer to this queue, so the queue must outlive it and stay in
  // place. Once the values run out it gives 0.999 and leaves `next` alone, so `next` counts listed
  // values only.
  engine::RandomFn fn() {
    return [this] { return next < values.size() ? values[next++] : 0.999; };
  }
};

std::vector<engine::Card> hand_cards(const engine::HandSlots& hand, const std::vector<int>& slots) {
  std::vector<engine::Card> out;
  for (int slot : slots) out.push_back(hand.card(slot));
  return out;
}

TEST(ScriptHands, CardsAreWrittenAsInTheEngineTests) {
  // The expected pairs are rank and suit: the ace is rank 1, and s, h, d, c are suits 0 to 3.
  EXPECT_EQ(script_hands::parse_card("As"), (engine::Card{1, 0}));
  EXPECT_EQ(script_hands::parse_card("3h"), (engine::Card{3, 1}));
  EXPECT_EQ(script_hands::parse_card("Td"), (engine::Card{10, 2}));
  EXPECT_EQ(script_hands::parse_card("Kc"), (engine::Card{13, 3}));
  // A joker still carries a suit: X gives the joker rank and d gives suit 2.
  EXPECT_EQ(script_hands::parse_card("Xd"), (engine::Card{engine::JOKER_RANK, 2}));
  // Refused are an empty text, a missing suit, 1 in place of A, an unknown suit letter and a
  // trailing character.
  for (const char* bad : {"", "3", "1h", "3x", "3hh"}) EXPECT_FALSE(script_hands::parse_card(bad)) << bad;
}

TEST(ScriptHands, DealValuesDealTheNamedCards) {
  struct Case {
    const char* hand;
    bool with_jokers;
    engine::TableMode mode;
  };
  const Case cases[] = {
      {"3h 7c 9d Js 4h", false, engine::TableMode::normal},
      {"2h 2d 2c 7s Ks", false, engine::TableMode::normal},  // three deuces: wild in deuces wild
      {"Xh Ah Kh Qh Jh", true, engine::TableMode::normal},   // a joker for the royal
      {"Xd Xc 5s 5h 9d", true, engine::TableMode::tournament},
      {"Th Jh Qh Kh Ah", false, engine::TableMode::lucky_clover},
      {"Xs 2h 3d 4c 5s", true, engine::TableMode::lucky_clover},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    const std::vector<engine::Card> want = cards(c.hand);
    // Lucky clover is passed on its own because the values depend on the table mode as well as on
    // the jokers.
    Queue queue{script_hands::deal_values(want, c.with_jokers, c.mode == engine::TableMode::lucky_clover)};
    engine::HandSlots hand;
    int judged = 0;
    const int32_t generations =
        engine::generate_deal(hand, c.with_jokers, c.mode, 3, queue.fn(), [&](const engine::HandSlots&) { ++judged; });
    // The named cards must come out on the first generation; another one would draw more values
    // than the script supplies.
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(hand_cards(hand, {0, 1, 2, 3, 4}), want);
    EXPECT_EQ(queue.next, queue.values.size());  // every value used, none left for later draws
    // The callback is expected once in lucky clover and not at all in the other modes.
    EXPECT_EQ(judged, c.mode == engine::TableMode::lucky_clover ? 1 : 0);
  }
}

TEST(ScriptHands, DrawValuesFillTheFreePlacesInOrder) {
  struct Case {
    const char* dealt;
    std::vector<int> held;
    const char* drawn;
    bool with_jokers;
  };
  // The drawn cards go to the slots not held, lowest first. In the first case slots 1 and 3 are
  // held, so 5d, Qd and Kc land in slots 0, 2 and 4.
  const Case cases[] = {
      {"3h 7c 9d Js 4h", {1, 3}, "5d Qd Kc", false},
      {"2h 2d 9c 7s Ks", {0, 1}, "2c 2s 8h", false},
      {"Xh Ah 4c 9s 5d", {0, 1}, "Kh Xc Qh", true},
      {"As Ks Qs Js 4d", {0, 1, 2, 3}, "Ts", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    std::vector<engine::Card> dealt = cards(c.dealt);
    engine::HandSlots hand;
    // Every `dealt` text must name HAND_SIZE cards, since this loop indexes them by slot.
    for (int slot = 0; slot < engine::HAND_SIZE; ++slot) hand.set_card(slot, dealt[slot]);
    for (int slot : c.held) hand.GLB_ARRAY_HOLDED_CARD[slot] = 1;
    const std::vector<engine::Card> want = cards(c.drawn);
    Queue queue{script_hands::generation_values(want, c.with_jokers)};
    EXPECT_EQ(engine::generate_draw(hand, c.with_jokers, queue.fn()), 1);
    std::vector<int> free;
    for (int slot = 0; slot < engine::HAND_SIZE; ++slot)
      if (!hand.is_held(slot)) free.push_back(slot);
    EXPECT_EQ(hand_cards(hand, free), want);
    // The draw must leave the held slots with the cards they were dealt.
    for (int slot : c.held) EXPECT_EQ(hand.card(slot), dealt[slot]);
    EXPECT_EQ(queue.next, queue.values.size());
  }
}

}  // namespace
