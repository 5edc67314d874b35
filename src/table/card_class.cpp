/*
 * Puts a face card on the card board, lets a release over it toggle its hold, and takes it off
 * again. The set-up builds the picture from the root's pack style and variant, then lines the card
 * up with the back of the same index. Holds live in the root's GLB_ARRAY_HOLDED_CARD, while the
 * board shows them as separate marker sprites. Once kill has set leaving_, neither the set-up nor
 * a release acts on the card.
 */
#include "table/card_class.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {

constexpr double drop_from_y = -60;
constexpr double drop_seconds = 0.8;
constexpr double pop_scale = 1.3;
constexpr double pop_seconds = 0.3;
constexpr double slide_out_seconds = 1;
constexpr double marker_drop = 0.4;  // the marker sits this share of the card's height below its centre

}  // namespace

Card_CLASS::Card_CLASS(int32_t index, std::string rank, std::string suit)
    : Index(index), Rank(std::move(rank)), Suit(std::move(suit)) {}

// Style "v1", suit "2" and rank "02" give "Cardv1_2_02_wild" under "DEUCES_WILD" but "Cardv1_2_02"
// under "SEVENS_WILD".
std::string Card_CLASS::face_symbol(const std::string& style, const std::string& suit, const std::string& rank,
                                    const std::string& variant) {
  std::string name = "Card" + style + "_" + suit + "_" + rank;
  const bool wild_deuce = rank == "02" && (variant == "DEUCES_WILD" || variant == "LOOSE_DEUCES");
  const bool wild_seven = rank == "07" && variant == "SEVENS_WILD";
  if (wild_deuce || wild_seven) name += "_wild";
  return name;
}

GAME_ROOT* Card_CLASS::game() const { return root_of(*this); }

void Card_CLASS::setup() {
  GAME_ROOT* root = game();
  if (leaving_ || !root) return;  // sent away before its first frame
  charName = face_symbol(root->GLB_CARD_VERSION_STYLE, Suit, Rank, root->GLB_GAMEPLAY_SELECTED);

  std::shared_ptr<MovieClip> face = services().symbols.create(charName);
  face->name = "Card_sprite" + std::to_string(Index);
  face->scaleX = face->scaleY = face_scale;
  Sprite_item = addChild(face);

  addEventListener(
      EventType::Release, [this](PointerEvent&) { Call_Clickme_select_card(); }, weak_from_this());

  // The back has to be on the board before the card is set up; without it x keeps its value.
  if (Sprite* board = parent())
    if (DisplayObject* back = need_part(*board, class_name(), "Card_back" + std::to_string(Index))) x = back->x;

  y = drop_from_y;
  tween(self(), drop_seconds, {.y = 0}, Ease::ElasticOut);
}

void Card_CLASS::Call_Clickme_select_card() {
  GAME_ROOT* root = game();
  Sprite* board = parent();
  if (!root || leaving_) return;
  root->PlaySoundFX_hold_card();
  // The sound has already played here, so a release outside round step 2 is heard but changes no
  // hold.
  if (root->GLB_ROUND_STEP != 2 || Index < 0 || Index > 4) return;

  std::vector<int32_t>& holds = root->GLB_ARRAY_HOLDED_CARD;
  // A short array is filled up with zeros (not held), so that indexes 0 to 4 can be used below.
  if (holds.size() < 5) holds.resize(5, 0);
  const std::string marker_name = "locker_sprite" + std::to_string(Index);
  if (holds[Index] == 1) {
    holds[Index] = 0;
    if (board)
      if (DisplayObject* marker = optional_part(*board, marker_name)) board->removeChild(marker);
  } else {
    holds[Index] = 1;
    if (board && !optional_part(*board, marker_name)) {  // built here when absent
      std::shared_ptr<MovieClip> marker = services().symbols.create("Locker_sprite");
      marker->name = marker_name;
      marker->mouseEnabled = false;  // a release over the marker still reaches the card
      marker->mouseChildren = false;
      // On the lower part of the card where it stands now (a card still dropping in is above
      // its resting place).
      marker->x = x;
      // With y at 0 and a local height of 100 the marker lands at y 40.
      marker->y = y + marker_drop * local_bounds().height;
      board->addChild(marker);
    }
  }

  scaleX = scaleY = pop_scale;
  tween(self(), pop_seconds, {.scaleX = 1, .scaleY = 1}, Ease::QuartOut);
}

void Card_CLASS::kill() {
  // Holds a reference to the card, since leaving the board may drop the last other one while this
  // method still runs.
  auto keep = self();
  // Read before the flag is set: the first call at round step 2 starts the slide, a second one
  // finds true and removes the card at once.
  const bool was_leaving = leaving_;
  leaving_ = true;
  // Stops the drop and the pop first, or the drop would go on writing y against the slide.
  kill_tweens_of(this);
  removeAllEventListeners();
  Sprite* board = parent();
  if (!board) return;
  GAME_ROOT* root = game();
  if (!was_leaving && root && root->GLB_ROUND_STEP == 2) {
    const double out_y = services().stage->stageHeight() + height();
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    // The callback holds the card weakly and uses board just to compare addresses, without
    // following it.
    tween(self(), slide_out_seconds, {.y = out_y}, Ease::QuartOut, 0, [weak, board] {
      // Only a card still on the board it slid from is removed; a cleared one is left alone.
      auto card = std::dynamic_pointer_cast<Card_CLASS>(weak.lock());
      if (card && card->parent() == board) card->remove_now();
    });
    return;
  }
  remove_now();
}

void Card_CLASS::remove_now() {
  auto keep = self();
  kill_tweens_of(this);
  removeChildren();
  // Points at a child that has just been removed, so it must not outlive it.
  Sprite_item = nullptr;
  remove_from_parent();
}
