/*
 * Puts a new screen at its depth on the root, or brings an already open one back into view as its
 * WhenOpen asks.
 */
#include "ui/open_screen.h"

void place_screen(ScreenHost& root, std::shared_ptr<DisplayObject> screen, const Placement& placement) {
  switch (placement.kind) {
    case Placement::Kind::Top:
      root.addChild(std::move(screen));
      return;
    case Placement::Kind::BelowTopmost:
      // With 5 children the new screen takes index 4 and the topmost moves to 5.
      root.addChildAt(std::move(screen), root.numChildren() > 0 ? root.numChildren() - 1 : 0);
      return;
    case Placement::Kind::Above:
      root.addChildAt(std::move(screen), root.getChildIndex(placement.over) + 1);
      return;
  }
}

void raise_open_screen(ScreenHost& root, DisplayObject* open, WhenOpen when_open) {
  if (when_open == WhenOpen::Nothing) return;
  if (when_open == WhenOpen::Raise) {
    root.setChildIndex(open, root.numChildren() - 1);
    return;
  }
  // Keeps the screen alive through the re-order, so its parent can still be read below.
  auto keep = open->weak_from_this().lock();
  root.order_layers();
  if (when_open == WhenOpen::ReorderAndRaise && open->parent() == &root)
    root.setChildIndex(open, root.numChildren() - 1);
}
