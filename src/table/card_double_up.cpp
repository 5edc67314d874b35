/*
 * Builds a double-up card as a face with, in slots 1 to 4, a cover over it, and turns it by hiding
 * the cover. Whether the card is face down is read from the cover's visibility, with no flag of
 * its own. A release over a covered card passes its index to the root's double_up_pick and does
 * not turn the card itself.
 */
#include "table/card_double_up.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {

constexpr double drop_from_y = -60;
constexpr double drop_seconds = 0.3;
constexpr double flip_seconds = 0.2;

// Moves the face or the cover inside the card, so the card's own y is left alone. Null is accepted
// because the dealer's card has no cover.
void drop_in(DisplayObject* piece) {
  if (!piece) return;
  piece->y = drop_from_y;
  if (auto target = piece->weak_from_this().lock()) tween(target, drop_seconds, {.y = 0}, Ease::ElasticOut);
}

// Goes down through the children because the drop and flip tweens run on the face and cover, not
// on the card.
void quiet(DisplayObject& object) {
  kill_tweens_of(&object);
  object.removeAllEventListeners();
  object.visit_children([](DisplayObject& child) { quiet(child); });
}

}  // namespace

Card_CLASS_double_up::Card_CLASS_double_up(int32_t index, std::string rank, std::string suit, const std::string& style)
    : Card_CLASS(index, std::move(rank), std::move(suit)) {
  // Reads the members, as the parameters have been moved from. No wild suffix is added: "v1", "2",
  // "02" gives "Cardv1_2_02" in each variant.
  charName = "Card" + style + "_" + Suit + "_" + Rank;
  std::shared_ptr<MovieClip> face = services().symbols.create(charName);
  face->name = "Card_sprite";
  face->scaleX = face->scaleY = face_scale;
  Sprite_item = addChild(face);
  if (Index >= 1 && Index <= 4) {
    std::shared_ptr<MovieClip> cover = services().symbols.create(back_symbol);
    cover->name = "Card_back";
    cover->scaleX = cover->scaleY = face_scale;
    addChild(cover);  // above the face
  }
}

DisplayObject* Card_CLASS_double_up::back() const {
  return optional_part(*this, "Card_back");
}  // the dealer's card has none

bool Card_CLASS_double_up::face_down() const {
  const DisplayObject* cover = back();
  return cover && cover->visible;
}

void Card_CLASS_double_up::setup() {
  if (Sprite* board = parent())
    if (DisplayObject* place = need_part(*board, class_name(), "Card_back" + std::to_string(Index))) x = place->x;
  drop_in(Sprite_item);
  drop_in(back());
  // Without a cover there is nothing to pick, so slot 0 gets no listener.
  if (back())
    addEventListener(
        EventType::Release, [this](PointerEvent&) { Call_Clickme_select_card(); }, weak_from_this());
}

// Only a face-down card can be picked; the root's flags decide whether the pick counts.
void Card_CLASS_double_up::Call_Clickme_select_card() {
  if (!face_down()) return;
  // Keeps the card alive through the call, should the pick take it off the board.
  auto keep = self();
  if (GAME_ROOT* root = root_of(*this)) root->double_up_pick(Index);
}

void Card_CLASS_double_up::show_face() {
  DisplayObject* cover = back();
  if (!cover || !cover->visible || !Sprite_item) return;
  cover->visible = false;
  // Starts mirrored at -1.35 and widens through 0 to 1.35, which looks like a card turning over.
  Sprite_item->scaleX = -face_scale;
  if (auto face = Sprite_item->weak_from_this().lock())
    tween(face, flip_seconds, {.scaleX = face_scale}, Ease::QuartOut);
}

void Card_CLASS_double_up::FLIP() {
  // Checked before the sound, so a card already face up stays silent.
  if (!face_down()) return;
  if (GAME_ROOT* root = root_of(*this)) root->PlaySoundFX_dealing_cards();
  show_face();
}

void Card_CLASS_double_up::kill() {
  auto keep = self();
  // Must come before removeChildren, since the walk reaches the face and cover through the child
  // list. Unlike the base class there is no slide, whatever the round step.
  quiet(*this);
  removeChildren();
  Sprite_item = nullptr;
  remove_from_parent();
}

void GAME_ROOT::LoadSprite_double_up_card(const std::string& suit, const std::string& rank, int32_t slot) {
  PlaySoundFX_dealing_cards();
  if (!Board_Container) return;
  auto card = std::make_shared<Card_CLASS_double_up>(slot, rank, suit, GLB_CARD_VERSION_STYLE);
  // REMOVE_ALL_IN_BOARD_CONTAINER finds the card by this name, while REMOVE_CARDS_NOT_LOCKED looks
  // for "CARD_on_SLOT" plus the slot and passes it over.
  card->name = "CARD_on_SLOT_DOUBLE" + std::to_string(slot);
  Board_Container->addChild(card);
}
