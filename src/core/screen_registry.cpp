// Every screen type that carries a display name, in one list: two types that share a display
// name do not compile. A new screen type adds its header here and one line to the list.
#include "core/loading_screens.h"
#include "lobby/first_use_screen.h"
#include "lobby/glowball_energy.h"
#include "lobby/popup_gameplay_selector.h"
#include "lobby/profil_avatar_user_widget.h"
#include "modes/popup_time_up_clover.h"
#include "modes/popup_warning_drawing_card.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gain_ads.h"
#include "rewards/popup_gift_notice.h"
#include "rewards/popup_info_flash_piggy.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "rewards/popup_stat_mission.h"
#include "services/connectivity_notices.h"
#include "services/popup_circle_loader_screen.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_iap.h"
#include "services/popup_missing_credit.h"
#include "services/popup_purchased_iap.h"
#include "table/bar_result_highlight.h"
#include "table/bottom_hud_actionphase.h"
#include "table/coin_band.h"
#include "table/info_boxes.h"
#include "table/popup_box_info_overlay.h"
#include "table/popup_jackpot.h"
#include "table/popup_joker_doubleup.h"
#include "ui/open_screen.h"

// One screen type a line, so that additions from several branches merge.
// clang-format off
static_assert(distinct_display_names<
    popup_splash_loading_screen,
    Popup_loading_BRANDING,
    popup_app_presentation_slides,
    glowball_energy,
    POPUP_gameplay_selector,
    profil_avatar_user_widget_563,
    POPUP_Time_up_clover,
    POPUP_Warning_drawing_card,
    POPUP_bonusconnect,
    POPUP_GAIN_ADS,
    POPUP_Gift_notice,
    POPUP_info_flash_piggy,
    POPUP_info_jackpot_piggy_clover,
    POPUP_Stat_Mission,
    popup_IC_notifier,
    popup_msg_IC_status,
    POPUP_circle_loader_screen,
    POPUP_Exclusive_starter_bis,
    POPUP_IAP,
    POPUP_missing_credit,
    POPUP_purchased_iap,
    Bar_result_highlight,
    BOTTOM_HUD_Actionphase,
    BLOCK_notif_tracing_coin_win,
    INFO_BOX_results,
    INFO_BOX_win,
    POPUP_Box_info_overlay,
    POPUP_jackpot,
    POPUP_joker_doubleup>(),
    "two screen types share a display name");
// clang-format on
