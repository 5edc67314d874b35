#pragma once
// The rewards and collections screens, each once: the game's list of every screen joins this list.
#include "rewards/popup_backcard_collection.h"
#include "rewards/popup_background_collection.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gain_ads.h"
#include "rewards/popup_gift_notice.h"
#include "rewards/popup_info_flash_piggy.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "rewards/popup_packofcards_collection.h"
#include "rewards/popup_reward_screen_dailymission.h"
#include "rewards/popup_reward_screen_levelup.h"
#include "rewards/popup_section_collection.h"
#include "rewards/popup_stat_mission.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using rewards_screens = ScreenList<
    POPUP_backcard_collection,
    POPUP_background_collection,
    POPUP_bonusconnect,
    POPUP_GAIN_ADS,
    POPUP_Gift_notice,
    POPUP_info_flash_piggy,
    POPUP_info_jackpot_piggy_clover,
    POPUP_packofcards_collection,
    POPUP_reward_screen_dailymission,
    POPUP_reward_screen_levelup,
    POPUP_section_collection,
    POPUP_Stat_Mission>;
// clang-format on
