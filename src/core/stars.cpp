// Stars and levels: stars of a paid win, the level-up, and the level shown in the bar.
#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {
// A piece of the bar's cash box, or null without the bar.
DisplayObject* cash_box_piece(const GAME_ROOT& root, const std::string& name) {
  Sprite* bar = root.bottom_bar();
  return bar ? bar->find_path("BOX_Cash_info/" + name) : nullptr;
}

void update_star_gauge(GAME_ROOT& root) {
  if (DisplayObject* gauge = cash_box_piece(root, "GAUGE_STAR_AMOUNT")) root.update_gauge_posing(*gauge);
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
  if (auto* level = dynamic_cast<TextField*>(cash_box_piece(*this, "LVL_amount_txt")))
    level->text("Lvl " + std::to_string(GLB_LEVEL_XP_PLAYER));
  update_star_gauge(*this);
}
