#pragma once
// The main menu's lucky-clover card "btn_lucky_clover": clover count, gauge, badges and
// captions (their filling is built with the lucky-clover game).
#include <string>

#include "platform/display.h"

class clover_lucky_gamecopy : public MovieClip {
public:
  std::string class_name() const override { return "clover_lucky_gamecopy"; }
  void UPDATE_GAUGE_POSING() {}
};
