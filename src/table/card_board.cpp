// The card board: the five backs, the face cards the deal and the draw bring, and its clearing.
#include <string>
#include <vector>

#include "core/game_root.h"
#include "platform/services.h"
#include "table/card_class.h"

namespace {

constexpr int slots = 5;

// The face of that name that is still on the table. For up to a second in a tournament round a
// card sliding out and its replacement share the name; the one sliding out is passed over.
Card_CLASS* face_on_table(const Sprite& board, const std::string& name) {
  for (const DisplayPtr& child : board.children())
    if (child->name == name)
      if (auto* card = dynamic_cast<Card_CLASS*>(child.get()); card && !card->leaving()) return card;
  return nullptr;
}

}  // namespace

void GAME_ROOT::LoadSprite_cards_back(int32_t slot) {
  if (!Board_Container) return;
  std::shared_ptr<MovieClip> back = services().symbols.create(GLB_LINKAGE_BACKCARD);
  back->name = "Card_back" + std::to_string(slot);
  back->scaleX = back->scaleY = Card_CLASS::face_scale;
  const double w = back->width();
  back->x = w / 2 + slot * (w + GLB_Card_spacing);
  back->y = 0;
  Board_Container->addChild(back);
}

void GAME_ROOT::LoadSprite_item(const std::string& suit, const std::string& rank, int32_t slot) {
  PlaySoundFX_dealing_cards();
  if (!Board_Container) return;
  auto card = std::make_shared<Card_CLASS>(slot, rank, suit);
  card->name = (GLB_ROUND_STEP == 2 ? "CARD_on_SLOT" : "CARD_ROUND2_on_SLOT") + std::to_string(slot);
  Board_Container->addChild(card);
}

void GAME_ROOT::REMOVE_CARDS_NOT_LOCKED() {
  if (!Board_Container) return;
  for (int slot = 0; slot < slots; ++slot) {
    const bool held = slot < static_cast<int>(GLB_ARRAY_HOLDED_CARD.size()) && GLB_ARRAY_HOLDED_CARD[slot] != 0;
    if (held) continue;
    if (Card_CLASS* card = face_on_table(*Board_Container, "CARD_on_SLOT" + std::to_string(slot))) card->kill();
  }
}

void GAME_ROOT::REMOVE_ALL_IN_BOARD_CONTAINER() {
  if (!Board_Container) return;
  auto board = Board_Container;  // a kill may run code that replaces the field
  for (int slot = 0; slot < slots; ++slot) {
    const std::string index = std::to_string(slot);
    for (const std::string& name :
         {"CARD_on_SLOT" + index, "CARD_ROUND2_on_SLOT" + index, "CARD_on_SLOT_DOUBLE" + index}) {
      std::vector<std::shared_ptr<Card_CLASS>> named;
      for (const DisplayPtr& child : board->children())
        if (child->name == name)
          if (auto card = std::dynamic_pointer_cast<Card_CLASS>(child)) named.push_back(card);
      for (const auto& card : named) card->kill();
    }
  }
  // Backs, markers and anything still sliding.
  while (board->numChildren() > 0) {
    DisplayPtr child = board->removeChildAt(board->numChildren() - 1);
    kill_tweens_of(child.get());
    child->removeAllEventListeners();
  }
}
