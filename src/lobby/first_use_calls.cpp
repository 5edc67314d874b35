// The first-use screen as start-up and the ad pacing see it.
#include "core/game_root.h"
#include "lobby/first_use_screen.h"
#include "ui/open_screen.h"

// The first-use screen goes just below the topmost child.
void GAME_ROOT::Construct_Terms_service_FTUX() {
  open_screen<popup_app_presentation_slides>(
      *this, WhenOpen::Nothing,
      [](popup_app_presentation_slides& screen) {
        screen.x = 0;
        screen.y = 0;
      },
      Placement::below_topmost());
}

// True while the terms wait for an answer: no interstitial may open over them.
bool GAME_ROOT::first_use_pending() const {
  auto* screen = find_screen<popup_app_presentation_slides>(*this);
  return screen && !screen->closing();
}
