#include "rewards/popup_gift_notice.h"

#include "core/game_root.h"

// The scheduler's gift reminder is down once the notice has left.
void POPUP_Gift_notice::on_closed() {
  if (GAME_ROOT* r = root()) r->GLB_POPUP_GIFT_INFO = false;
}
