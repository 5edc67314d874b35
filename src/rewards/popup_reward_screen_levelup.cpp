/*
 * Fills in the hooks that RewardScreen::setup and open_prize call for a level-up. During setup the
 * sounds start, write_header stores the block that header_block returns for scaling right
 * afterwards, and animate_prize_in stores the star, glow and beams. hide_prize works on those
 * stored pointers, so it relies on setup having run first. The reward codes are copied from the
 * root when the prize is opened.
 */
#include "rewards/popup_reward_screen_levelup.h"

#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

std::vector<int32_t> POPUP_reward_screen_levelup::codes() const {
  GAME_ROOT* r = root();
  return r ? r->GLB_ARR_REWARD_LEVELUP : std::vector<int32_t>{};
}

void POPUP_reward_screen_levelup::play_opening_sounds_and_effects() {
  GAME_ROOT* r = root();
  if (!r) return;
  r->PlaySound_firework();
  r->PlaySound_winlevelup();
  r->PlaySound_Applause_x4();
  r->Emit_Delicious_POWDER_FX();
}

// The level already raised: "LEVEL 2!". The block stands under the logo.
void POPUP_reward_screen_levelup::write_header() {
  GAME_ROOT* r = root();
  block_ = need("BLOCK_info_levelup");
  if (auto* info = need<TextField>("BLOCK_info_levelup/tf_info_level_txt"); info && r)
    info->text("LEVEL " + std::to_string(r->GLB_LEVEL_XP_PLAYER) + "!");
  if (block_) {
    block_->x = services().stage->stageWidth() / 2.0;
    block_->y = 130 * device_ratio();
  }
}

// Star, glow and beams grow from nothing at the stage centre; the beams fade as they grow.
void POPUP_reward_screen_levelup::animate_prize_in() {
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  star_ = need("STAR");
  glow_ = need("GLOW");
  beams_ = need("BEAMS");
  const struct {
    DisplayObject* piece;
    double delay;
  } pieces[] = {{star_, 0.1}, {glow_, 0.2}, {beams_, 0.1}};
  for (const auto& p : pieces) {
    DisplayObject* piece = p.piece;
    if (!piece) continue;
    piece->x = st.stageWidth() / 2.0;
    piece->y = st.stageHeight() / 2.0;
    piece->scaleX = piece->scaleY = 0;
    TweenVars grow{.scaleX = ratio, .scaleY = ratio};
    if (piece == beams_) grow.alpha = 0;
    tween(piece->self(), 0.8, grow, Ease::QuartOut, p.delay);
  }
}

void POPUP_reward_screen_levelup::hide_prize() {
  // Tweens are killed first because a tap can come during the entrance, which would go on scaling
  // the hidden star. The beams are left out: their own tween ends at alpha 0.
  for (DisplayObject* piece : {star_, block_})
    if (piece) {
      kill_tweens_of(piece);
      piece->visible = false;
    }
  if (DisplayObject* glow = glow_) {
    const double tenth = device_ratio() / 10;
    std::weak_ptr<DisplayObject> weak = glow->weak_from_this();
    // The weak pointer lets the callback do nothing if the glow is gone when the 0.8 s end.
    tween(glow->self(), 0.8, {.scaleX = tenth, .scaleY = tenth}, Ease::QuartOut, 0, [weak] {
      if (auto g = weak.lock()) g->visible = false;
    });
  }
}
