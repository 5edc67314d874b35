/*
 * Hands CollectionGrid one fixed style and adds no state or behaviour of its own: cells, dragging
 * and the use buttons run in the base.
 */
#pragma once
// The card-back grid: five columns of card backs rising in their windows by progress ("popup_backcard_collection").
#include <string_view>

#include "core/game_root.h"
#include "rewards/collection_grid.h"
#include "ui/screen_traits.h"

class POPUP_backcard_collection : public CollectionGrid {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_backcard_collection";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_BACKCARDS_COLLECTION(); };
  POPUP_backcard_collection() : CollectionGrid("POPUP_backcard_collection", style()) {}

private:
  // Static, since it runs as an argument of the base constructor. Both prefixes match, so using
  // entry 3 sets the selection field to "SPRITE_Backcard_v3", the same symbol as its picture.
  static GridStyle style() {
    return {collections::Kind::BackCards,
            5,
            "cell_items_bag_thumb",
            "SPRITE_Backcard_v",
            1.1,
            "MASK_backcard_collection",
            "mask_backcard_collection",
            "BLOCK_info_backcard",
            "block_info_backcard",
            &GAME_ROOT::GLB_LINKAGE_BACKCARD,
            "SPRITE_Backcard_v",
            "BACK OF CARD ",
            false};
  }
};
