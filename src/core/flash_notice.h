#pragma once
// Opening of the short self-closing notices over the pay table's right-hand block (the clover
// and piggy-bank flashes): they stand at the centre of that block, and a notice still open is
// not built again.
#include "core/game_root.h"
#include "ui/open_screen.h"

template <KeyedScreen T>
void open_flash_notice(GAME_ROOT& root) {
  open_screen<T>(root, WhenOpen::Nothing, [&root](T& notice) {
    const double table_x = root.container_table_info_gain ? root.container_table_info_gain->x : 0;
    notice.x = table_x + root.GLB_Block_jackpot_center_X * root.DEVICE_RATIO;
    notice.y = root.GLB_Table_H_max / 2.0 * root.DEVICE_RATIO;
  });
}
