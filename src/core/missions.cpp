// The daily mission: its table, the counting of final hands, completion and its displays.
#include <array>
#include <string>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

constexpr double reward_delay_s = 0.3;

struct DailyMission {
  int32_t id;
  const char* title;
  const char* icon;
  int32_t target;
};

constexpr std::array<DailyMission, 5> daily_missions{{
    {1, "PAIR OF ACE", "SPRITE_DM_mini_pair_ace", 4},
    {2, "PAIR OF KING", "SPRITE_DM_mini_pair_king", 5},
    {3, "3ofKIND KING", "SPRITE_DM_mini_3ofkind_king", 2},
    {4, "ANY STRAIGHT", "SPRITE_DM_mini_straight", 3},
    {5, "ANY 2 PAIRS", "SPRITE_DM_mini_double_pair", 6},
}};

// A stored id outside 1-5 has no row; such a mission counts nothing until it is renewed.
const DailyMission* mission_of(int32_t id) {
  for (const DailyMission& m : daily_missions)
    if (m.id == id) return &m;
  return nullptr;
}

// Two or more cards of `rank` among the natural ranks of the hand.
bool has_group_of(const engine::PairGroups& pairs, int32_t rank) {
  if (pairs.count == 2) return pairs.ranks[0] == rank || pairs.ranks[1] == rank;
  return pairs.count == 1 && pairs.ranks[0] == rank;
}

bool hand_counts(int32_t mission, const engine::StraightResult& straight, const engine::ThreeOfAKind& three_kind,
                 const engine::PairGroups& pairs) {
  switch (mission) {
    case 1:
      return has_group_of(pairs, 1);
    case 2:
      return has_group_of(pairs, 13);
    case 3:
      return three_kind.found == 1 && three_kind.rank == 13;
    case 4:
      return straight.present;
    case 5:
      return pairs.count == 2;
    default:
      return false;
  }
}

}  // namespace

// Every final hand of every mode, won or lost, before the variant's results.
void GAME_ROOT::CHECK_MISSION_COMPLETION(const engine::FourOfAKind& /*four_kind*/, bool /*full_house*/, bool /*flush*/,
                                         const engine::StraightResult& straight, const engine::ThreeOfAKind& three_kind,
                                         const engine::PairGroups& pairs) {
  if (hand_counts(GLB_MISSON_ID, straight, three_kind, pairs)) GLB_MISSION_SCORE = add_int32(GLB_MISSION_SCORE, 1);
  CHECK_IF_MISSION_COMPLETE();
}

// The score stays at the target until the reward screen renews the mission, so each hand
// counted meanwhile starts the reward again (its constructor opens one screen at most).
void GAME_ROOT::CHECK_IF_MISSION_COMPLETE() {
  UPDATE_MISSION_SCORE();
  if (GLB_MISSION_SCORE >= GLB_MISSION_SCORE_TO_REACH)
    after(reward_delay_s, [this] { LAUNCHER_REWARD_DAILY_MISSION(); });
}

// The gauge first: a catalogue clip takes its gauge class in its place, text field included.
void GAME_ROOT::UPDATE_MISSION_SCORE() {
  Sprite* bar = bottom_bar();
  const std::string gauge_path = "BOX_Cash_info/GAUGE_MISSION";
  DisplayObject* gauge = bar ? bar->find_path(gauge_path) : nullptr;
  if (!gauge) return;
  update_gauge_posing(*gauge);
  if (auto* info = dynamic_cast<TextField*>(bar->find_path(gauge_path + "/tf_mission_info_txt")))
    info->text(std::to_string(GLB_MISSION_SCORE) + "/" + std::to_string(GLB_MISSION_SCORE_TO_REACH));
}

// A new mission (the same may come again); its callers refresh the display.
void GAME_ROOT::CHOOSE_RDM_DAILY_MISSION() {
  GLB_MISSON_ID = to_int32(randomRange_inclusive(1, 5));
  GLB_MISSION_SCORE = 0;
}

void GAME_ROOT::REFRESH_DAILYMISSION_DISPLAY() {
  const DailyMission* mission = mission_of(GLB_MISSON_ID);
  if (!mission) return;
  GLB_MISSION_SCORE_TO_REACH = mission->target;
  GLB_DAILY_MISSION_INFO = mission->title;
  show_daily_mission_on_bar(mission->icon, mission->title);
}
