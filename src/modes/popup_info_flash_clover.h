#pragma once
// The clover-full notice "popup_INFO_FLASH_Clover" over the pay table's right-hand block: its
// box grows in, four sparks blink around it, its words grow and it closes itself after about
// 1.5 s. No backdrop and no button: play goes on under it.
#include <cstdint>
#include <string_view>

#include "ui/screen.h"

class POPUP_INFO_FLASH_Clover : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_INFO_FLASH_Clover";
  POPUP_INFO_FLASH_Clover() : Screen("POPUP_INFO_FLASH_Clover", "POPUP_INFO_FLASH_Clover") {}
  void setup() override;

  void Full_text_appear();
  void GenerateParticle();
  void create_glowballs();
  void kill_ball(DisplayObject* ball);
  double getRandom(double min, double max) const;
  void KILL();

  int32_t num_glow_balll = 4;
  int32_t spacing_X = 100;
  int32_t spacing_Y = 100;

protected:
  void on_closing() override;

private:
  DisplayObject* box_ = nullptr;
  DisplayObject* words_ = nullptr;
};
