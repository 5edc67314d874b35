#pragma once
// The clover-full notice "popup_INFO_FLASH_Clover" over the pay table's right-hand block: its
// box grows in, four sparks blink around it, its words grow and it closes itself after about
// 1.5 s. No backdrop and no button: play goes on under it.
#include <string_view>

#include "ui/screen_traits.h"
#include "ui/spark_flash.h"

class POPUP_INFO_FLASH_Clover : public SparkFlash {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_INFO_FLASH_Clover";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_Popup_INFO_FLASH_Clover(); };
  POPUP_INFO_FLASH_Clover() : SparkFlash("POPUP_INFO_FLASH_Clover") {}
  void setup() override;

  void Full_text_appear();
  void GenerateParticle();

protected:
  void on_closing() override;

private:
  DisplayObject* words_ = nullptr;
};
