#pragma once
// The clover time-up screen "popup_Time_up_clover": over the play screen once the clock has run
// out and no hand is in play; the lobby button ends the game, the video button (while fewer
// than two extensions were asked for) buys 2 more minutes, then 3.
#include <cstdint>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class POPUP_Time_up_clover : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Time_up_clover";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_popup_Time_up_clover(); };
  POPUP_Time_up_clover();
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { KILL(); }
  void setup() override;

  void Close_and_goto_IAP();  // the lobby button
  void Time_extended();       // the video button
  void KILL();

  int32_t width_button_band = 0;

private:
  DisplayObject* box_ = nullptr;
  DisplayObject* btn_lobby_ = nullptr;
  DisplayObject* btn_video_ = nullptr;
  TextField* min_info_txt_ = nullptr;
};
