// The first-use screen as start-up and the ad pacing see it.
#include "core/game_root.h"
#include "lobby/first_use_screen.h"
#include "ui/open_screen.h"

// The first-use screen goes just below the topmost child.
void GAME_ROOT::Construct_Terms_service_FTUX() {
  if (find_screen<popup_app_presentation_slides>(*this)) return;
  auto screen = std::make_shared<popup_app_presentation_slides>();
  screen->name = display_name_of<popup_app_presentation_slides>();
  screen->x = 0;
  screen->y = 0;
  addChildAt(screen, numChildren() > 0 ? numChildren() - 1 : 0);
}

// True while the terms wait for an answer: no interstitial may open over them.
bool GAME_ROOT::first_use_pending() const {
  auto* screen = find_screen<popup_app_presentation_slides>(*this);
  return screen && !screen->closing();
}
