#pragma once
// The lobby screens, each once: the game's list of every screen joins this list.
#include "lobby/first_use_screen.h"
#include "lobby/glowball_energy.h"
#include "lobby/popup_all_best_classics.h"
#include "lobby/popup_avatar_selector.h"
#include "lobby/popup_gameplay_selector.h"
#include "lobby/popup_settings.h"
#include "lobby/popup_tap_name.h"
#include "lobby/popup_user_profil.h"
#include "lobby/profil_avatar_user_widget.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using lobby_screens = ScreenList<
    popup_app_presentation_slides,
    glowball_energy,
    POPUP_All_best_classics,
    POPUP_Avatar_selector,
    POPUP_gameplay_selector,
    POPUP_Settings,
    POPUP_tap_name,
    POPUP_user_profil,
    profil_avatar_user_widget_563>;
// clang-format on
