// The daily mission.
#include "core/game_root.h"

// Counts a final hand toward the daily mission (lands with the daily missions).
void GAME_ROOT::CHECK_MISSION_COMPLETION(const engine::FourOfAKind& /*four_kind*/, bool /*full_house*/, bool /*flush*/,
                                         const engine::StraightResult& /*straight*/,
                                         const engine::ThreeOfAKind& /*three_kind*/,
                                         const engine::PairGroups& /*pairs*/) {}
