#pragma once
// The level-up reward screen "popup_reward_screen_levelup": a star to open under a glow and
// beams, and the new level in its header.
#include <string_view>

#include "rewards/reward_screen.h"
#include "ui/screen_traits.h"

class POPUP_reward_screen_levelup : public RewardScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_reward_screen_levelup";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_LEVELUP_REWARD(); };
  POPUP_reward_screen_levelup() : RewardScreen("POPUP_reward_screen_levelup") {}
  void call_OPEN_STAR() { open_prize(); }

protected:
  std::vector<int32_t> codes() const override;
  int32_t back_card_piece() const override { return 5; }
  void play_opening_sounds_and_effects() override;
  void write_header() override;
  DisplayObject* header_block() override { return block_; }
  void animate_prize_in() override;
  void hide_prize() override;

private:
  DisplayObject* block_ = nullptr;
  DisplayObject* star_ = nullptr;  // star, glow and beams, looked up when the prize comes in
  DisplayObject* glow_ = nullptr;
  DisplayObject* beams_ = nullptr;
};
