/*
 * A thin specialisation of CollectionGrid: the constructor hands the base one GridStyle, and the
 * class adds no state of its own.
 */
#pragma once
// The pack list: one column of card boxes with a preview of their faces ("popup_packofcards_collection").
#include <string_view>

#include "core/game_root.h"
#include "rewards/collection_grid.h"
#include "ui/screen_traits.h"

class POPUP_packofcards_collection : public CollectionGrid {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_packofcards_collection";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_PACKOFCARDS_COLLECTION(); };
  POPUP_packofcards_collection() : CollectionGrid("POPUP_packofcards_collection", style()) {}

private:
  // Static because it runs in the constructor's initialiser list, before the base exists; the
  // values match GridStyle's fields by position, so their order must follow that struct.
  static GridStyle style() {
    return {collections::Kind::PacksOfCards,
            1,
            "cell_packofcards_thumb",
            "SPRITE_Box_packofcard_v",
            1,
            nullptr,
            nullptr,
            "BLOCK_info_packofcard_completed",
            "block_info_packofcard_completed",
            &GAME_ROOT::GLB_CARD_VERSION_STYLE,
            "v",
            "PACK ",
            true};
  }
};
