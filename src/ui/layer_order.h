#pragma once
// Re-ordering of the root's layers that keeps open screens in sight.
#include <utility>
#include <vector>

#include "platform/display.h"

// Raises each listed piece (null entries skipped) to the top in turn, so that the listed pieces
// end in this order above every other child; those flagged true are also made visible. Screens,
// notices, banners and effects that the list does not name (floating pieces) keep their place
// just above the listed piece beneath them that ends highest, so none sinks under a piece it lay
// above (the play background, a box opened before it); one that lay beneath every listed piece
// stays where it was.
void order_root_layers(Sprite& root, const std::vector<std::pair<DisplayObject*, bool>>& order);

// Moves `piece` directly above `below` among their common parent's children.
void place_above(Sprite& parent, DisplayObject* piece, DisplayObject* below);
