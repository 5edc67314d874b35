// The ad-break overlay over a re-order of the layers.
#include "core/game_root.h"
#include "services/popup_circle_loader_screen.h"
#include "services/popup_no_more_ads_info.h"
#include "ui/open_screen.h"

// While the overlay is up nothing may rise above it and be tapped: after the re-order the
// overlay goes back on top, with only the no-more-ads notice, which opens over it, above it.
void GAME_ROOT::keep_ad_break_on_top(const std::function<void()>& reorder) {
  if (reorder) reorder();
  auto* overlay = find_screen<POPUP_circle_loader_screen>(*this);
  if (!overlay || overlay->closing()) return;
  auto keep = overlay->self();
  setChildIndex(overlay, numChildren() - 1);
  if (auto* notice = find_screen<POPUP_NO_MORE_ADS_INFO>(*this)) setChildIndex(notice, numChildren() - 1);
}

bool GAME_ROOT::ad_break_open() const {
  for (const DisplayPtr& child : children())
    if (dynamic_cast<const POPUP_circle_loader_screen*>(child.get())) return true;
  return false;
}
