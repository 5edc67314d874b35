#pragma once
// The main menu's lucky-clover card "btn_lucky_clover": the clover count "N/250" drawn as an
// outlined picture, the gauge, the two badges and the captions. Filled at its set-up, that is
// each time the main menu is built.
#include <string>

#include "platform/display.h"

class TextField;

class clover_lucky_gamecopy : public MovieClip {
public:
  std::string class_name() const override { return "clover_lucky_gamecopy"; }
  void setup() override;
  void UPDATE_GAUGE_POSING();

private:
  void set_caption(const std::string& first, const std::string& second);
  Bitmap* bm2_lvl = nullptr;  // the count's picture in `clover_txt_container`
  // Parts looked up once in the set-up.
  DisplayObject* bar_ = nullptr;   // "BAR_LVL_CLOVER"
  DisplayObject* mask_ = nullptr;  // "Gauge_clover_Mask"
  TextField* count_ = nullptr;     // "Clover_amount_txt"
  Sprite* count_holder_ = nullptr;
  DisplayObject* ready_go_ = nullptr;
  DisplayObject* more_chance_win_ = nullptr;
  TextField* caption_1_ = nullptr;
  TextField* caption_2_ = nullptr;
};
