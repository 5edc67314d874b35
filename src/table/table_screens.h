#pragma once
// The play screen's bar, boxes and banners, each once: the game's list of every screen joins this list.
#include "table/bar_result_highlight.h"
#include "table/bottom_hud_actionphase.h"
#include "table/coin_band.h"
#include "table/info_boxes.h"
#include "table/popup_box_info_overlay.h"
#include "table/popup_jackpot.h"
#include "table/popup_joker_doubleup.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using table_screens = ScreenList<
    Bar_result_highlight,
    BOTTOM_HUD_Actionphase,
    BLOCK_notif_tracing_coin_win,
    INFO_BOX_results,
    INFO_BOX_win,
    POPUP_Box_info_overlay,
    POPUP_jackpot,
    POPUP_joker_doubleup>;
// clang-format on
