/*
 * Opens and closes two full-screen pictures and places the first-use screen. No pointer to an open
 * picture is kept: each kill looks its screen up again, so calling it when none is open does
 * nothing.
 */
#include "core/loading_screens.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/open_screen.h"
#include "ui/root_names.h"

FullScreenPicture::FullScreenPicture(const std::string& symbol) { services().symbols.build_into(*this, symbol); }

void FullScreenPicture::setup() {
  // Without a root the picture stays where it was built.
  GAME_ROOT* root = root_of(*this);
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

// The first-use screen itself belongs to the lobby; it goes just below the topmost child.
void GAME_ROOT::Construct_Terms_service_FTUX() {
  if (getChildByName(root_names::FIRST_USE)) return;
  DisplayPtr screen = create_first_use_screen();
  if (!screen) return;
  screen->name = root_names::FIRST_USE;
  screen->x = 0;
  screen->y = 0;
  // The index counts the children before insertion: with three it is 2, so the topmost moves up to
  // 3. An empty root gets index 0 instead of -1.
  addChildAt(screen, numChildren() > 0 ? numChildren() - 1 : 0);
}
