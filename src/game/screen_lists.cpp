// What the root reads off the list of every screen: the layer order (the play screen's own pieces
// and every screen that names a layer, bottom first) and the reminders an open screen holds back.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "game/all_screens.h"
#include "ui/layer_order.h"

void GAME_ROOT::Make_sure_UI_layers_well_ordered() {
  auto own = [this](const std::shared_ptr<Sprite>& piece) -> DisplayObject* {
    return piece && piece->parent() == this ? piece.get() : nullptr;
  };
  std::vector<std::pair<Layer, DisplayObject*>> layers{
      {Layer::PlayBackground, optional_part(*this, "bg_UI_actionPhase")},
      {Layer::FloorBottom, optional_part(*this, "bg_UI_Floor_bottom")},
      {Layer::DebugStats, own(Debug_stats_memory_fps)},
      {Layer::PayTable, own(container_table_info_gain)},
      {Layer::Board, own(Board_Container)},
  };
  all_screens::each([&]<class T>() {
    if constexpr (layer_of<T>() != Layer::None)
      layers.emplace_back(layer_of<T>(), getChildByName(std::string(T::DISPLAY_NAME)));
  });
  std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Bottom first; true: made visible when raised.
  std::vector<std::pair<DisplayObject*, bool>> order;
  for (const auto& [layer, piece] : layers) order.emplace_back(piece, shown_when_raised(layer));
  // Raises the listed pieces in order; screens and effects off the list keep their place
  // above the piece they lay on, so none sinks under the play background.
  // The ad-break overlay stays above what it covers (services/ads_layers.cpp).
  keep_ad_break_on_top([&] { order_root_layers(*this, order); });
}

bool GAME_ROOT::reminder_held_back(ReminderKind reminder) const {
  bool held = false;
  all_screens::each([&]<class T>() {
    if (holds_back<T>(reminder) && getChildByName(std::string(T::DISPLAY_NAME))) held = true;
  });
  return held;
}
