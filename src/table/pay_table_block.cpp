// The right-hand block of the pay table (jackpot text, piggy and clover gauges and the tap area
// that opens their information screen; the clover hat and clock in the lucky-clover game) and the
// tournament table's round clock.
#include <memory>

#include "core/game_root.h"
#include "platform/services.h"
#include "table/gauges.h"
#include "table/pay_table.h"
#include "ui/parts.h"

using pay_table::add_piece_once;

void GAME_ROOT::CONSTRUCT_JACKPOT_BLOCK() {
  if (!container_table_info_gain) return;
  Sprite& area = *container_table_info_gain;
  const double h = GLB_Table_H_max;
  const double centre = GLB_Table_V_bar_7 + GLB_ShapeRed_W_jackpot / 2.0;
  auto backdrop = [&](const std::string& name) -> DisplayObject* {
    DisplayObject* block = add_piece_once(area, name, "Jackpot_block_right", GLB_Table_V_bar_7, 0);
    if (block) {
      block->height(h);
      block->width(GLB_ShapeRed_W_jackpot);
    }
    return block;
  };

  if (GLB_LUCKY_CLOVER_GAME) {
    if (!optional_part(area, "clover_hat_big_block_right")) {
      std::shared_ptr<MovieClip> hat = services().symbols.create("Clover_hat_big");
      add_piece_once(area, "clover_hat_big_block_right", hat, centre, hat->height() / 2 + 20);
    }
    if (!optional_part(area, "clover_game_block_clock"))
      add_piece_once(area, "clover_game_block_clock", create_clover_game_clock(), centre, h - 20);
    if (DisplayObject* block = backdrop("jackpot_block_right_clover")) block->mouseEnabled = false;
    return;
  }

  add_piece_once(area, "jackpot_text_pic", "Jackpot_text_pic", centre, 20);
  const double gauge_x = GLB_Table_V_bar_7 + 25;
  if (!optional_part(area, "rizuzor_piggy_gauge")) {
    auto piggy = std::make_shared<RIZUZOR_piggy_gauge>();
    add_piece_once(area, "rizuzor_piggy_gauge", piggy, gauge_x, h - 1.9 * piggy->height());
  }
  if (!optional_part(area, "rizuzor_gauge_clover")) {
    auto clover = std::make_shared<RIZUZOR_gauge_clover>();
    add_piece_once(area, "rizuzor_gauge_clover", clover, gauge_x, h - 1.2 * clover->height());
  }
  // Added last of the four, so it takes the taps over the whole block.
  const bool fresh = !optional_part(area, "jackpot_block_right");
  DisplayObject* block = backdrop("jackpot_block_right");
  if (block && fresh) {
    std::weak_ptr<DisplayObject> weak_root = weak_from_this();
    block->addEventListener(
        EventType::Tap,
        [weak_root](PointerEvent& event) {
          if (auto root = std::dynamic_pointer_cast<GAME_ROOT>(weak_root.lock()))
            root->call_info_jackpot_piggy_clover(event);
        },
        block->weak_from_this());
  }
}

// Beside the single pay column, only in a tournament round and only once.
void GAME_ROOT::CONSTRUCT_TOURNAMENT_CLOCK_BLOCK() {
  if (!GLB_TOURNAMENT_GAME || !container_table_info_gain) return;
  if (optional_part(*container_table_info_gain, "tournament_game_block_clock")) return;
  add_piece_once(*container_table_info_gain, "tournament_game_block_clock", create_tournament_game_clock(),
                 GLB_Table_V_bar_3 + GLB_Table_W_max / 4.0, GLB_Table_H_max / 2.0);
}
