// The reward draws of a level-up and of a completed daily mission, and the collection entry
// that receives a piece.
#include <vector>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "rewards/collections.h"

namespace {

using collections::Kind;

bool any_locked(Kind kind, const std::vector<CollectionEntry>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!collections::unlocked(kind, list, i)) return true;
  return false;
}

// Three codes: 1 while a back card is locked, 2 and 3 each with chance 1/k while a background
// or a pack is locked, then clovers, cash or piggy capacity (4-6, repeats allowed).
std::vector<int32_t> draw_reward_codes(GAME_ROOT& root, double k) {
  std::vector<int32_t> codes;
  const bool back_card = root.CHECKER_UNLOCKABLE_BACKCARDS_PIECE();
  const bool background = root.CHECKER_UNLOCKABLE_BACKGROUND_PIECE();
  const bool pack = root.CHECKER_UNLOCKABLE_PACKOFCARDS_PIECE();
  if (back_card) codes.push_back(1);
  if (background && root.randomRange_inclusive(1, k) == 1) codes.push_back(2);
  if (pack && root.randomRange_inclusive(1, k) == 1) codes.push_back(3);
  constexpr int32_t fillers[] = {4, 5, 6};
  while (codes.size() < 3) {
    const int32_t pick = to_int32(root.randomRange_inclusive(0, 2));
    codes.push_back(fillers[pick < 0 ? 0 : pick > 2 ? 2 : pick]);
  }
  return codes;
}

// The 1-based position of a locked entry, earlier ones favoured by the power p; 1 when none.
int32_t pick_locked(const GAME_ROOT& root, Kind kind, const std::vector<CollectionEntry>& list, double p) {
  std::vector<int32_t> locked;
  for (size_t i = 0; i < list.size(); ++i)
    if (!collections::unlocked(kind, list, i)) locked.push_back(static_cast<int32_t>(i));
  if (locked.empty()) return 1;
  const int32_t n = static_cast<int32_t>(locked.size());
  int32_t k = root.randomizer_powered(0, n - 1, p);
  if (k < 0) k = 0;
  if (k > n - 1) k = n - 1;
  return locked[static_cast<size_t>(k)] + 1;
}

}  // namespace

void GAME_ROOT::LAUNCHER_REWARD_LEVELUP() {
  GLB_ARR_REWARD_LEVELUP = draw_reward_codes(*this, 3);
  CONSTRUCT_POPUP_LEVELUP_REWARD();
}

void GAME_ROOT::LAUNCHER_REWARD_DAILY_MISSION() {
  GLB_ARR_REWARD_MISSION = draw_reward_codes(*this, 2);
  CONSTRUCT_POPUP_DAILYMISSION_REWARD();
}

bool GAME_ROOT::CHECKER_UNLOCKABLE_BACKCARDS_PIECE() const { return any_locked(Kind::BackCards, GLB_Array_ITEMS_data); }
bool GAME_ROOT::CHECKER_UNLOCKABLE_BACKGROUND_PIECE() const {
  return any_locked(Kind::Backgrounds, GLB_Array_BACKGROUND_data);
}
bool GAME_ROOT::CHECKER_UNLOCKABLE_PACKOFCARDS_PIECE() const {
  return any_locked(Kind::PacksOfCards, GLB_Array_PACKOFCARDS_data);
}

int32_t GAME_ROOT::RANDOMN_ID_SELECTOR_BACKCARDS_WIN() const {
  return pick_locked(*this, Kind::BackCards, GLB_Array_ITEMS_data, 1.7);
}
int32_t GAME_ROOT::RANDOMN_ID_SELECTOR_BACKGROUND_WIN() const {
  return pick_locked(*this, Kind::Backgrounds, GLB_Array_BACKGROUND_data, 1.6);
}
int32_t GAME_ROOT::RANDOMN_ID_SELECTOR_PACKOFCARDS_WIN() const {
  return pick_locked(*this, Kind::PacksOfCards, GLB_Array_PACKOFCARDS_data, 1.6);
}
