#pragma once
// The play background holder "bg_UI_actionPhase": one full-screen picture, made at its set-up.
#include <string>

#include "platform/display.h"

class BG_UI_actionPhase : public MovieClip {
public:
  std::string class_name() const override { return "BG_UI_actionPhase"; }
  std::string BG_to_load;              // symbol of the picture, set before the holder shows
  DisplayObject* Sprite_Bg = nullptr;  // the picture, its only child
  void setup() override;
};
