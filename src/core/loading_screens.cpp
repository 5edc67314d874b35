#include "core/loading_screens.h"

#include "core/game_root.h"
#include "platform/services.h"

FullScreenPicture::FullScreenPicture(const std::string& symbol) { services().symbols.build_into(*this, symbol); }

void FullScreenPicture::setup() {
  GAME_ROOT* root = dynamic_cast<GAME_ROOT*>(parent());
  if (!root) root = game_root();
  if (root) root->place_full_screen_art(*this);
}

void FullScreenPicture::close_now() {
  removeChildren();
  remove_from_parent();
}

namespace {
template <class Screen>
bool launch_once(GAME_ROOT& root, const std::string& display_name) {
  if (!root.getChildByName(display_name)) {
    auto screen = std::make_shared<Screen>();
    screen->name = display_name;
    root.addChild(screen);
  }
  return true;
}
}  // namespace

bool GAME_ROOT::Launch_Main_loading_screen() {
  return launch_once<popup_splash_loading_screen>(*this, "popup_loading_screen");
}

bool GAME_ROOT::Launch_Branding_screen() {
  return launch_once<Popup_loading_BRANDING>(*this, "popup_loading_BRANDING");
}

void GAME_ROOT::Kill_Main_loading_screen() {
  if (auto* screen = child_as<popup_splash_loading_screen>("popup_loading_screen")) screen->Kill_Splash_LoadingScreen();
}

void GAME_ROOT::Kill_Branding_screen() {
  if (auto* screen = child_as<Popup_loading_BRANDING>("popup_loading_BRANDING")) screen->Kill_BrandingScreen();
}

// The first-use screen itself belongs to the lobby; it goes just below the topmost child.
void GAME_ROOT::Construct_Terms_service_FTUX() {
  if (getChildByName("Popup_presentation_Slides")) return;
  DisplayPtr screen = create_first_use_screen();
  if (!screen) return;
  screen->name = "Popup_presentation_Slides";
  screen->x = 0;
  screen->y = 0;
  addChildAt(screen, numChildren() > 0 ? numChildren() - 1 : 0);
}
