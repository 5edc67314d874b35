// Local reminder notifications.
#include "core/game_root.h"

// Initialises the local-notification service off the desktop build (lands with the reminders).
void GAME_ROOT::INIT_NOTIFICATION_SYSTEM() {}
