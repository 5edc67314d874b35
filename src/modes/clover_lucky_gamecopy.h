#pragma once
// The main menu's lucky-clover card "btn_lucky_clover": the clover count "N/250" drawn as an
// outlined picture, the gauge, the two badges and the captions. Filled at its set-up, that is
// each time the main menu is built.
#include <string>

#include "platform/display.h"

class clover_lucky_gamecopy : public MovieClip {
public:
  std::string class_name() const override { return "clover_lucky_gamecopy"; }
  void setup() override;
  void UPDATE_GAUGE_POSING();

private:
  void set_caption(const std::string& first, const std::string& second);
  Bitmap* bm2_lvl = nullptr;  // the count's picture in `clover_txt_container`
};
