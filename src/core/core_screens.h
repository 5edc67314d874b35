#pragma once
// The start-up and debug screens, each once: the game's list of every screen joins this list.
#include "core/loading_screens.h"
#include "core/popup_hack_card.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using core_screens = ScreenList<
    popup_splash_loading_screen,
    Popup_loading_BRANDING,
    POPUP_Hack_card>;
// clang-format on
