// The first-use screen as start-up and the ad pacing see it.
#include "core/game_root.h"
#include "lobby/first_use_screen.h"
#include "ui/open_screen.h"

DisplayPtr GAME_ROOT::create_first_use_screen() { return std::make_shared<popup_app_presentation_slides>(); }

// True while the terms wait for an answer: no interstitial may open over them.
bool GAME_ROOT::first_use_pending() const {
  auto* screen = find_screen<popup_app_presentation_slides>(*this);
  return screen && !screen->closing();
}
