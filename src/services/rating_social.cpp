// The rating dialog and the social network.
#include "core/game_root.h"

// Starts the social-network service off the desktop build (lands with the rating and social network).
void GAME_ROOT::FACEBOOK_INIT_SDK() {}

// Sets up the native rating dialog (lands with the rating and social network).
void GAME_ROOT::Rateme_Now_dialog_INIT() {}
