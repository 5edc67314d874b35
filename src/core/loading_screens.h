#pragma once
// The loading screen and the maker's branding screen: full-screen pictures that centre
// themselves on the design at their set-up and close at once, without animation.
#include <string>
#include <string_view>

#include "platform/display.h"
#include "ui/screen_traits.h"

class FullScreenPicture : public MovieClip {
public:
  explicit FullScreenPicture(const std::string& symbol);
  void setup() override;

protected:
  void close_now();  // removes its children, then itself
};

class popup_splash_loading_screen : public FullScreenPicture {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_loading_screen";
  static constexpr auto OPEN = [](auto& root) { root.Launch_Main_loading_screen(); };
  popup_splash_loading_screen() : FullScreenPicture("popup_splash_loading_screen") {}
  std::string class_name() const override { return "popup_splash_loading_screen"; }
  void Kill_Splash_LoadingScreen() { close_now(); }
};

class Popup_loading_BRANDING : public FullScreenPicture {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_loading_BRANDING";
  static constexpr auto OPEN = [](auto& root) { root.Launch_Branding_screen(); };
  Popup_loading_BRANDING() : FullScreenPicture("Popup_loading_BRANDING") {}
  std::string class_name() const override { return "Popup_loading_BRANDING"; }
  void Kill_BrandingScreen() { close_now(); }
};
