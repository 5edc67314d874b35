// Stars and levels: stars of a paid win, the level-up, and the level shown in the bar.
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "table/bottom_hud_actionphase.h"

namespace {
const std::string BAR_CASH_BOX = std::string(BOTTOM_HUD_Actionphase::DISPLAY_NAME) + "/BOX_Cash_info";

void update_star_gauge(GAME_ROOT& root) {
  if (DisplayObject* gauge = root.find_path(std::string(BAR_CASH_BOX) + "/GAUGE_STAR_AMOUNT"))
    root.update_gauge_posing(*gauge);
}
}  // namespace

// The target follows the level at each award; stars past it are lost at the level-up.
void GAME_ROOT::INCREASE_STAR_AMOUNT() {
  GLB_STAR_MAX_REACH = to_int32(static_cast<double>(GLB_LEVEL_XP_PLAYER) * 10);
  GLB_STAR_AMOUNT = add_int32(GLB_STAR_AMOUNT, GLB_STAR_TO_GIVE);
  update_star_gauge(*this);
  if (GLB_STAR_AMOUNT >= GLB_STAR_MAX_REACH) LEVEL_UP_PROCESS();
}

void GAME_ROOT::LEVEL_UP_PROCESS() {
  GLB_LEVEL_XP_PLAYER = add_int32(GLB_LEVEL_XP_PLAYER, 1);
  GLB_STAR_AMOUNT = 0;
  UPDATE_DISPLAY_LVL();
  LAUNCHER_REWARD_LEVELUP();
}

void GAME_ROOT::UPDATE_DISPLAY_LVL() {
  if (auto* level = dynamic_cast<TextField*>(find_path(std::string(BAR_CASH_BOX) + "/LVL_amount_txt")))
    level->text("Lvl " + std::to_string(GLB_LEVEL_XP_PLAYER));
  update_star_gauge(*this);
}
