#pragma once
// The clover and tournament screens, each once: the game's list of every screen joins this list.
#include "modes/popup_clover_info_bet.h"
#include "modes/popup_info_clover_needed.h"
#include "modes/popup_info_flash_clover.h"
#include "modes/popup_leaderboard_tournament.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_tournament_prelevel.h"
#include "modes/popup_tournament_reward_end.h"
#include "modes/popup_tournament_round_end.h"
#include "modes/popup_tournament_round_pay.h"
#include "modes/popup_warning_drawing_card.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using modes_screens = ScreenList<
    POPUP_CLOVER_info_bet,
    POPUP_info_clover_needed,
    POPUP_INFO_FLASH_Clover,
    POPUP_LEADERBOARD_TOURNAMENT_myrank,
    POPUP_LEADERBOARD_TOURNAMENT_top50,
    POPUP_Time_up_clover,
    POPUP_TOURNAMENT_Prelevel,
    POPUP_Tournament_reward_end,
    POPUP_tournament_round_time_up,
    POPUP_double_check_end_round_tourna,
    POPUP_tournament_out_of_credit,
    POPUP_Tournament_round_pre_screen,
    POPUP_Round_tournament_complete,
    POPUP_Warning_drawing_card>;
// clang-format on
