// The cards on the table: backs, faces, the drop-in, holds and their markers, and the ways off.
#include <algorithm>

#include "play_fixture.h"

namespace {

struct FaceCase {
  const char* variant;
  const char* suit;
  const char* rank;
  const char* symbol;
};

TEST(PlayCardFaces, WildFacesOnlyInTheirVariants) {
  const FaceCase cases[] = {
      {"JACK_OR_BETTER", "2", "07", "Cardv1_2_07"},    {"SEVENS_WILD", "2", "07", "Cardv1_2_07_wild"},
      {"SEVENS_WILD", "2", "02", "Cardv1_2_02"},       {"DEUCES_WILD", "0", "02", "Cardv1_0_02_wild"},
      {"LOOSE_DEUCES", "3", "02", "Cardv1_3_02_wild"}, {"SUPER_BONUS_DEUCES", "3", "02", "Cardv1_3_02"},
      {"JOKER_POKER", "1", "14", "Cardv1_1_14"},
  };
  for (const FaceCase& c : cases)
    EXPECT_EQ(Card_CLASS::face_symbol("v1", c.suit, c.rank, c.variant), c.symbol) << c.variant << " " << c.rank;
}

class PlayCards : public PlayFixture {
protected:
  // Deals a losing hand (3h 7c 9d Js 4h) and waits until holding is open.
  void deal_loser() {
    queue_deal({3, 7, 9, 11, 4}, {0, 2, 1, 3, 0});
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(600);
    ASSERT_EQ(root->GLB_ROUND_STEP, 2);
    ASSERT_FALSE(root->GLB_IS_DRAWING);
  }
};

TEST_F(PlayCards, BacksInARowAndFacesDropOntoThem) {
  const double w = 112 * Card_CLASS::face_scale;
  for (int i = 0; i < 5; ++i) {
    DisplayObject* back = at("Board_Container/Card_back" + std::to_string(i));
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->x, w / 2 + i * (w + 30), 1e-9);
    EXPECT_EQ(back->y, 0);
  }
  queue_deal({3, 7, 9, 11, 4}, {0, 2, 1, 3, 0});
  tap("bottom_HUD_Actionphase/BTN_Deal");
  advance(99);
  EXPECT_EQ(at("Board_Container/CARD_on_SLOT0"), nullptr);
  advance(1);
  auto* card = dynamic_cast<Card_CLASS*>(at("Board_Container/CARD_on_SLOT0"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->charName, "Cardv1_0_03");
  EXPECT_EQ(card->x, at("Board_Container/Card_back0")->x);
  EXPECT_EQ(card->y, -60);
  ASSERT_NE(card->getChildByName("Card_sprite0"), nullptr);
  EXPECT_DOUBLE_EQ(card->getChildByName("Card_sprite0")->scaleX, Card_CLASS::face_scale);
  advance(800);
  EXPECT_NEAR(card->y, 0, 1e-9);
}

TEST_F(PlayCards, HoldsToggleOnlyAtStepTwoWithOneMarker) {
  deal_loser();
  tap("Board_Container/CARD_on_SLOT1");
  EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD[1], 1);
  DisplayObject* marker = at("Board_Container/locker_sprite1");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->x, at("Board_Container/CARD_on_SLOT1")->x);
  EXPECT_GT(marker->y, 0);                                             // on the lower part of the card
  EXPECT_DOUBLE_EQ(at("Board_Container/CARD_on_SLOT1")->scaleX, 1.3);  // the pop
  advance(300);
  EXPECT_DOUBLE_EQ(at("Board_Container/CARD_on_SLOT1")->scaleX, 1);

  // A release over the marker still reaches the card: it lets the card go again.
  tap_at(centre(marker));
  EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD[1], 0);
  EXPECT_EQ(at("Board_Container/locker_sprite1"), nullptr);
  advance(300);

  auto hold_sounds = [] {
    const auto& played = services().sound->played();
    return std::count(played.begin(), played.end(), "Sound_hold_card");
  };
  for (int step : {1, 3}) {
    root->GLB_ROUND_STEP = step;
    const auto sounds_before = hold_sounds();
    tap("Board_Container/CARD_on_SLOT2");
    EXPECT_EQ(hold_sounds(), sounds_before + 1) << "the hold sound plays at every step";
    EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD[2], 0) << "step " << step;
    EXPECT_EQ(at("Board_Container/locker_sprite2"), nullptr);
  }
}

// A card held while it still drops in gets its marker where the card is at that moment.
TEST_F(PlayCards, MarkerOfACardHeldWhileDroppingSitsOnTheCard) {
  queue_deal({3, 7, 9, 11, 4}, {0, 2, 1, 3, 0});
  tap("bottom_HUD_Actionphase/BTN_Deal");
  advance(110);
  auto* card = dynamic_cast<Card_CLASS*>(at("Board_Container/CARD_on_SLOT0"));
  ASSERT_NE(card, nullptr);
  ASSERT_LT(card->y, -1);  // still above its resting place
  const double card_y = card->y;
  tap("Board_Container/CARD_on_SLOT0");
  DisplayObject* marker = at("Board_Container/locker_sprite0");
  ASSERT_NE(marker, nullptr);
  EXPECT_DOUBLE_EQ(marker->y, card_y + 0.4 * card->local_bounds().height);
  EXPECT_EQ(marker->x, card->x);
}

TEST_F(PlayCards, DrawReplacesTheFreeSlotsWhileHeldCardsStay) {
  deal_loser();
  tap("Board_Container/CARD_on_SLOT1");
  tap("Board_Container/CARD_on_SLOT3");
  advance(300);
  queue_draw({5, 12, 13}, {1, 1, 2});
  tap("bottom_HUD_Actionphase/BTN_Deal");
  EXPECT_EQ(root->GLB_ROUND_STEP, 3);
  const double gaps[] = {100, 100, 100};
  const int slots[] = {0, 2, 4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(at("Board_Container/CARD_ROUND2_on_SLOT" + std::to_string(slots[i])), nullptr);
    advance(gaps[i]);
    EXPECT_NE(at("Board_Container/CARD_ROUND2_on_SLOT" + std::to_string(slots[i])), nullptr) << slots[i];
  }
  EXPECT_NE(at("Board_Container/CARD_on_SLOT0"), nullptr);  // still sliding out
  advance(700);
  EXPECT_EQ(at("Board_Container/CARD_on_SLOT0"), nullptr);
  EXPECT_EQ(at("Board_Container/CARD_on_SLOT2"), nullptr);
  EXPECT_EQ(at("Board_Container/CARD_on_SLOT4"), nullptr);
  EXPECT_NE(at("Board_Container/CARD_on_SLOT1"), nullptr);
  EXPECT_NE(at("Board_Container/locker_sprite1"), nullptr);
  EXPECT_NE(at("Board_Container/locker_sprite3"), nullptr);
  EXPECT_EQ(root->GLB_ROUND_STEP, 1);
}

// A card cleared off the board while it slides out is removed once and never touched again.
TEST_F(PlayCards, ClearDuringSlideOutLeavesTheCardAlone) {
  deal_loser();
  root->REMOVE_CARDS_NOT_LOCKED();  // all five slide out, as at a draw
  std::shared_ptr<DisplayObject> sliding = at("Board_Container/CARD_on_SLOT0")->self();
  auto* card = dynamic_cast<Card_CLASS*>(sliding.get());
  ASSERT_TRUE(card->leaving());
  advance(400);
  const double y_when_cleared = card->y;
  root->GLB_ROUND_STEP = 1;
  root->REMOVE_ALL_IN_BOARD_CONTAINER();
  EXPECT_EQ(root->Board_Container->numChildren(), 0);
  EXPECT_EQ(card->parent(), nullptr);
  EXPECT_EQ(card->numChildren(), 0);
  card->kill();  // a second kill of a removed card does nothing
  root->INIT_CARDS_BACK();
  advance(1500);
  EXPECT_EQ(card->parent(), nullptr);
  EXPECT_EQ(card->y, y_when_cleared);
  EXPECT_EQ(root->Board_Container->numChildren(), 5);  // the new backs, untouched
}

// In a tournament round the drawn card takes the name of the one sliding out; the table's card
// is the one a lookup must find.
TEST_F(PlayCards, SharedNameFindsTheCardOnTheTable) {
  deal_loser();
  root->GLB_ARRAY_HOLDED_CARD = {0, 1, 1, 1, 1};
  root->REMOVE_CARDS_NOT_LOCKED();
  root->LoadSprite_item("2", "05", 0);  // step 2: named "CARD_on_SLOT0" like the one leaving
  setup_queue().drain();
  std::vector<Card_CLASS*> named = cards_named("CARD_on_SLOT0");
  ASSERT_EQ(named.size(), 2u);
  Card_CLASS* old_card = named[0];
  Card_CLASS* new_card = named[1];
  ASSERT_TRUE(old_card->leaving());
  ASSERT_FALSE(new_card->leaving());
  advance(200);
  const double old_y = old_card->y;

  root->REMOVE_CARDS_NOT_LOCKED();
  EXPECT_TRUE(new_card->leaving());
  EXPECT_EQ(old_card->parent(), root->Board_Container.get());  // still sliding, not cut short
  advance(100);
  EXPECT_GT(old_card->y, old_y);
}

TEST_F(PlayCards, ATapOnALeavingCardDoesNothing) {
  deal_loser();
  DisplayObject* card = at("Board_Container/CARD_on_SLOT2");
  const Point p = centre(card);
  root->REMOVE_CARDS_NOT_LOCKED();
  tap_at(p);
  EXPECT_EQ(root->GLB_ARRAY_HOLDED_CARD[2], 0);
  EXPECT_EQ(at("Board_Container/locker_sprite2"), nullptr);
}

}  // namespace
