// Local reminder notifications.
#include "core/game_root.h"

// Initialises the local-notification service off the desktop build (lands with the reminders).
void GAME_ROOT::INIT_NOTIFICATION_SYSTEM() {}

// Clears and schedules the reminder notifications off the desktop build (lands with the reminders).
void GAME_ROOT::SET_NOTIFICATION_one() {}
