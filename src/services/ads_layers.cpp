// The ad-break overlay over a re-order of the layers.
#include <memory>
#include <vector>

#include "core/game_root.h"
#include "services/popup_circle_loader_screen.h"
#include "ui/open_screen.h"

// While the overlay is up nothing it covers may rise above it: after the re-order the overlay
// goes back on top, followed by what lay over it before (the no-more-ads notice opens there).
void GAME_ROOT::keep_ad_break_on_top(const std::function<void()>& reorder) {
  auto* overlay = find_screen<POPUP_circle_loader_screen>(*this);
  if (!overlay) {
    reorder();
    return;
  }
  std::vector<DisplayPtr> over;  // the overlay first, then what lay above it, bottom first
  const int from = getChildIndex(overlay);
  for (int i = from; i < numChildren(); ++i) over.push_back(children()[static_cast<size_t>(i)]);
  reorder();
  for (const DisplayPtr& piece : over)
    if (piece->parent() == this) setChildIndex(piece.get(), numChildren() - 1);
}
