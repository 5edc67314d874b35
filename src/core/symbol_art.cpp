/*
 * Empties a one-frame symbol into the screen, first child first, which keeps their order; an
 * animated one goes in whole.
 */
#include "core/symbol_art.h"

#include "platform/services.h"

void adopt_symbol(Sprite& into, const std::string& symbol) {
  std::shared_ptr<MovieClip> clip = services().symbols.create(symbol);
  if (clip->totalFrames() > 1) {
    clip->name = "art";
    into.addChild(clip);
    return;
  }
  while (clip->numChildren() > 0) into.addChild(clip->child_ptr(clip->getChildAt(0)));
}
