#include "ui/open_screen.h"

void raise_open_screen(GAME_ROOT& root, DisplayObject* open, WhenOpen when_open) {
  if (when_open == WhenOpen::Nothing) return;
  if (when_open == WhenOpen::Raise) {
    root.setChildIndex(open, root.numChildren() - 1);
    return;
  }
  auto keep = open->weak_from_this().lock();
  root.Make_sure_UI_layers_well_ordered();
  if (when_open == WhenOpen::ReorderAndRaise && open->parent() == &root)
    root.setChildIndex(open, root.numChildren() - 1);
}
