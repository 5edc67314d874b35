/*
 * Swaps the picture behind the play. The root creates a holder and gives it a symbol before adding
 * it, because the holder's set-up reads that symbol to create, scale and centre the picture.
 */
#include "core/play_background.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/parts.h"

void BG_UI_actionPhase::setup() {
  GAME_ROOT* root = root_of(*this);
  std::shared_ptr<MovieClip> picture = services().symbols.create(BG_to_load);
  picture->name = "Sprite_Bg";
  if (root) root->place_full_screen_art(*picture);
  Sprite_Bg = addChild(picture);
}

// Replaced, never stacked: an existing holder is emptied and removed first.
void GAME_ROOT::Construct_BG_UI_ActionPhase(const std::string& symbol) {
  if (DisplayObject* old = optional_part(*this, "bg_UI_actionPhase")) {
    if (auto* holder = dynamic_cast<Sprite*>(old)) holder->removeChildren();
    removeChild(old);
  }
  auto holder = std::make_shared<BG_UI_actionPhase>();
  holder->name = "bg_UI_actionPhase";
  holder->BG_to_load = symbol;
  addChild(holder);
  // The new holder was added above the existing children, so the layer order must be restored.
  Make_sure_UI_layers_well_ordered();
}
