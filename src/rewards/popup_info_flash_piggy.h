#pragma once
// The piggy-full notice "popup_info_flash_piggy" over the pay table's right-hand block: its box
// grows in, four sparks blink around it, the piggy bank grows in and gives way to the words
// "piggy bank full", and the notice closes itself 2.5 s after it opened. No backdrop and no
// button: play goes on under it.
#include <string_view>

#include "ui/screen_traits.h"
#include "ui/spark_flash.h"

class POPUP_info_flash_piggy : public SparkFlash {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_info_flash_piggy";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_Popup_info_flash_piggy(); };
  POPUP_info_flash_piggy() : SparkFlash("POPUP_info_flash_piggy") {}
  void setup() override;

  void Full_text_appear();

protected:
  void on_closing() override;

private:
  DisplayObject* piggy_ = nullptr;  // the piggy-bank picture
  DisplayObject* full_ = nullptr;   // the piggy-bank-full picture
};
