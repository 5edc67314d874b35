// The win banners a result or a won double-up starts.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"
#include "table/win_banner.h"

namespace {

// A banner at the stage centre, unless one of that display name is still flying.
void play_banner(GAME_ROOT& root, const std::string& class_name, const std::string& display_name) {
  if (root.getChildByName(display_name)) return;
  auto banner = std::make_shared<WinBanner>(class_name);
  banner->name = display_name;
  banner->x = services().stage->stageWidth() / 2.0;
  banner->y = services().stage->stageHeight() / 2.0;
  root.addChild(banner);
}

}  // namespace

void GAME_ROOT::PLAY_ANIM_event_pair() { play_banner(*this, "ANIM_event_pair", "anim_event_pair"); }
void GAME_ROOT::PLAY_ANIM_event_two_pair() { play_banner(*this, "ANIM_event_two_pair", "anim_event_two_pair"); }
void GAME_ROOT::PLAY_ANIM_event_threekind() { play_banner(*this, "ANIM_event_threekind", "anim_event_threekind"); }
void GAME_ROOT::PLAY_ANIM_event_straight() { play_banner(*this, "ANIM_event_straight", "anim_event_straight"); }
void GAME_ROOT::PLAY_ANIM_event_flush() { play_banner(*this, "ANIM_event_flush", "anim_event_flush"); }
void GAME_ROOT::PLAY_ANIM_event_full() { play_banner(*this, "ANIM_event_full", "anim_event_full"); }
void GAME_ROOT::PLAY_ANIM_event_four_of_kind() { play_banner(*this, "ANIM_event_fourkind", "anim_event_fourkind"); }
void GAME_ROOT::PLAY_ANIM_event_straight_flush() {
  play_banner(*this, "ANIM_event_straight_flush", "anim_event_straight_flush");
}
void GAME_ROOT::PLAY_ANIM_event_royal_flush() { play_banner(*this, "ANIM_royal_flush", "anim_royal_flush"); }

// Double-up levels 2 to 7 have a banner; any other level shows none.
void GAME_ROOT::PLAY_ANIM_event_x5(int32_t n) {
  if (n < 2 || n > 7) return;
  const std::string name = "ANIM_event_x" + std::to_string(n);
  play_banner(*this, name, name);
}
