#pragma once
// The ad-break overlay: a spinner, a message and a countdown from
// 15 over a full-stage dimming; it closes itself `timer_kill` seconds after its set-up.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class POPUP_circle_loader_screen : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_circle_loader_screen";
  static constexpr auto OPEN = [](auto& root) { root.Construct_loading_circle_anim(15, "ad break.."); };
  POPUP_circle_loader_screen();
  void setup() override;

  // Inputs set by the constructor.
  int32_t timer_kill = 0;    // seconds until the overlay closes itself
  std::string msg_injected;  // shown instead of the drawn message when set
  int32_t count = 15;

  void RELEASE_COUNT_DOWN();
  void kill_popup_loader_circle();

protected:
  void on_closed() override;  // the close removed the parts

private:
  void spin();
  // The parts, looked up once with the art (the constructor builds those it lacks).
  DisplayObject* spinner_ = nullptr;  // "Circle_anim"
  TextField* message_ = nullptr;      // "msg_txt"
  TextField* count_txt_ = nullptr;    // "count_txt"
};
