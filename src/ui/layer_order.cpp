/*
 * Restacks the root's children to a given order without burying floating pieces the list leaves
 * out. It first notes which listed piece each of them rides on, then raises the listed pieces, and
 * last puts the riders back above their anchors through place_above.
 */
#include "ui/layer_order.h"

#include <algorithm>
#include <map>
#include <memory>

#include "ui/screen.h"

void place_above(Sprite& parent, DisplayObject* piece, DisplayObject* below) {
  int at = parent.getChildIndex(below);
  int from = parent.getChildIndex(piece);
  if (at < 0 || from < 0 || piece == below) return;
  // Taking out a piece from below shifts the target down by one. In A B C, moving A above C uses
  // index 2 and gives B C A; moving C above A uses index 1 and gives A C B.
  parent.setChildIndex(piece, from < at ? at : at + 1);
}

void order_root_layers(Sprite& root, const std::vector<std::pair<DisplayObject*, bool>>& order) {
  std::vector<DisplayObject*> listed;
  for (const auto& [piece, make_visible] : order)
    if (piece && piece->parent() == &root) listed.push_back(piece);
  auto list_rank = [&listed](const DisplayObject* c) {
    return static_cast<int>(std::find(listed.begin(), listed.end(), c) - listed.begin());
  };
  const int unlisted = static_cast<int>(listed.size());

  // Each floating piece the list does not name, grouped under the listed piece beneath it
  // that the re-order raises highest, so it never ends under a piece it lay above.
  std::vector<DisplayPtr> keep;  // alive across the moves
  std::map<DisplayObject*, std::vector<DisplayObject*>> riding;
  DisplayObject* beneath = nullptr;
  for (const DisplayPtr& child : root.children()) {
    if (const int rank = list_rank(child.get()); rank != unlisted) {
      // With the list P, Q and the children Q X P Y, both X and Y ride on Q, as P ranks lower; the
      // result is P Q X Y.
      if (!beneath || rank > list_rank(beneath)) beneath = child.get();
    } else if (beneath && is_floating_piece(*child)) {
      riding[beneath].push_back(child.get());
      keep.push_back(child);
    }
  }

  for (const auto& [piece, make_visible] : order) {
    if (!piece || piece->parent() != &root) continue;
    // Each piece goes to the top in turn, so the last one listed ends highest.
    root.setChildIndex(piece, root.numChildren() - 1);
    if (make_visible) piece->visible = true;
  }

  for (const auto& [anchor, pieces] : riding) {
    DisplayObject* below = anchor;
    for (DisplayObject* piece : pieces) {
      if (piece->parent() != &root) continue;
      place_above(root, piece, below);
      // The next rider goes above this one, which keeps the riders' former order.
      below = piece;
    }
  }
}
