/*
 * Opens and closes two full-screen pictures on the root. Construction fills the picture from its
 * symbol, set-up has the root scale and centre it, and the kill calls look the screen up first, so
 * killing one that is not open does nothing.
 */
#include "core/loading_screens.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/open_screen.h"

FullScreenPicture::FullScreenPicture(const std::string& symbol) { services().symbols.build_into(*this, symbol); }

void FullScreenPicture::setup() {
  GAME_ROOT* root = root_of(*this);
  // Without a root there is no ratio to apply, so the picture stays as built.
  if (root) root->place_full_screen_art(*this);
}

void FullScreenPicture::close_now() {
  removeChildren();
  remove_from_parent();
}

bool GAME_ROOT::Launch_Main_loading_screen() {
  open_screen<popup_splash_loading_screen>(*this, WhenOpen::Nothing);
  return true;
}

bool GAME_ROOT::Launch_Branding_screen() {
  open_screen<Popup_loading_BRANDING>(*this, WhenOpen::Nothing);
  return true;
}

void GAME_ROOT::Kill_Main_loading_screen() {
  if (auto* screen = find_screen<popup_splash_loading_screen>(*this)) screen->Kill_Splash_LoadingScreen();
}

void GAME_ROOT::Kill_Branding_screen() {
  if (auto* screen = find_screen<Popup_loading_BRANDING>(*this)) screen->Kill_BrandingScreen();
}
