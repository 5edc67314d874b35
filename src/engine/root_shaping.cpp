// Outcome shaping on the root: the judge of generated cards and its hooks in the draw loop.
// Until shaping lands every hand is accepted, so the deal and the draw are plain random cards.
#include "core/game_root.h"

// The judge: true accepts the cards in the hand fields (lands with outcome shaping).
bool GAME_ROOT::CHECK_CLOVER_HACK() { return true; }

// Judges one generated draw when shaping applies; true rejects it (lands with outcome shaping).
bool GAME_ROOT::shaping_rejects_draw() { return false; }

// How many times a rejected draw may be generated again in this draw.
int32_t GAME_ROOT::shaping_retry_limit() const {
  return GLB_LUCKY_CLOVER_GAME ? GLB_Hack_Suffle_MAX : GLB_Fairness_Suffle_MAX;
}

// Bookkeeping once the draw stands (lands with outcome shaping).
void GAME_ROOT::shaping_after_draw(bool /*last_rejected*/) {}
