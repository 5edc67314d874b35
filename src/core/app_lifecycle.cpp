// Activate and deactivate: the saves on leaving and the return work.
#include "core/game_root.h"
#include "core/root_guard.h"
#include "platform/services.h"

// Registering again has no further effect, so a first use that calls this twice still runs each
// handler once per event. Quitting the desktop window raises deactivate, which saves.
void GAME_ROOT::START_LISTEN_ENTER_QUIT_APP() {
  Lifecycle& app = application ? *application : services().lifecycle;
  app.on_activate("activate", while_root_lives(this, [this] { activate(); }));
  app.on_deactivate("deactivate", while_root_lives(this, [this] { deactivate(); }));
}

// The return work (lands with the app lifecycle).
void GAME_ROOT::activate() {}

// The saves (lands with the app lifecycle).
void GAME_ROOT::deactivate() {}

// The return check (lands with the app lifecycle).
void GAME_ROOT::CHECK_DATES__HELLO_BYE() {}

// The first-launch window (lands with the app lifecycle).
void GAME_ROOT::LOAD_DATE_FIRST_LAUNCH() {}
