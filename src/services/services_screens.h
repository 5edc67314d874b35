#pragma once
// The shop, ads and connectivity screens, each once: the game's list of every screen joins this list.
#include "services/connectivity_notices.h"
#include "services/popup_circle_loader_screen.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_iap.h"
#include "services/popup_joker_iap.h"
#include "services/popup_missing_credit.h"
#include "services/popup_no_more_ads_info.h"
#include "services/popup_purchased_iap.h"
#include "services/popup_rateme_bis.h"
#include "ui/screen_traits.h"

// One type a line, so that additions from several branches merge.
// clang-format off
using services_screens = ScreenList<
    popup_IC_notifier,
    popup_msg_IC_status,
    POPUP_circle_loader_screen,
    POPUP_Exclusive_starter_bis,
    POPUP_IAP,
    POPUP_joker_IAP,
    POPUP_missing_credit,
    POPUP_NO_MORE_ADS_INFO,
    POPUP_purchased_iap,
    POPUP_Rateme_bis>;
// clang-format on
