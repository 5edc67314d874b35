#pragma once
// The daily-mission reward screen "popup_reward_screen_dailymission": a chest to open, the
// mission in its header; closing it chooses the next daily mission.
#include <string_view>

#include "rewards/reward_screen.h"
#include "ui/screen_traits.h"

class POPUP_reward_screen_dailymission : public RewardScreen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_reward_screen_dailymission";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_DAILYMISSION_REWARD(); };
  POPUP_reward_screen_dailymission() : RewardScreen("POPUP_reward_screen_dailymission") {}
  void call_OPEN_CHEST() { open_prize(); }

protected:
  std::vector<int32_t> codes() const override;
  int32_t back_card_piece() const override { return 10; }
  void play_opening_sounds_and_effects() override;
  void write_header() override;
  DisplayObject* header_block() override { return nullptr; }  // the header lies in the logo
  void animate_prize_in() override;
  void hide_prize() override;
  void after_close() override;

private:
  DisplayObject* chest_ = nullptr;  // looked up when the prize comes in
  DisplayObject* shadow_ = nullptr;
};
