/*
 * Configures the shared grid through one GridStyle passed to the base constructor, and leaves all
 * cell building, scrolling and selection to CollectionGrid.
 */
#pragma once
// The background grid: three columns of table thumbnails rising in their windows by progress
// ("popup_background_collection").
#include <string_view>

#include "core/game_root.h"
#include "rewards/collection_grid.h"
#include "ui/screen_traits.h"

class POPUP_background_collection : public CollectionGrid {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_background_collection";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_BACKGROUND_COLLECTION(); };
  POPUP_background_collection() : CollectionGrid("POPUP_background_collection", style()) {}

private:
  // Unlike the card backs, the two prefixes differ: entry 3 is pictured by
  // "SPRITE_Background_thumb_v3" but selected as "BG_style_3", so neither can stand in for the
  // other.
  static GridStyle style() {
    return {collections::Kind::Backgrounds,
            3,
            "cell_background_bag_thumb",
            "SPRITE_Background_thumb_v",
            1,
            "MASK_back_grounds_collect",
            "mask_back_grounds_collect",
            "BLOCK_info_background_completion",
            "block_info_background_completion",
            &GAME_ROOT::GLB_BG_COLLECTION_SELECTED,
            "BG_style_",
            "BACKGROUND ",
            true};
  }
};
