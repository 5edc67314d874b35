// The main menu's controls: the game launches and the buttons that open the other screens.
// Every handler goes quiet once a close has begun (the base's listeners, and the launches'
// own guard for direct calls), so a launch, a clover charge or a close happens once.
#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "lobby/profil_avatar_user_widget.h"
#include "modes/tournament_gameplay_menu.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {
constexpr double piggy_bounce_from = 0.5;
constexpr double piggy_bounce_seconds = 0.4;
constexpr int32_t clover_game_price = 300;
}  // namespace

void POPUP_gameplay_selector::wire_controls() {
  const Feedback bounce = Feedback::Bounce;
  on_tap(
      need("UI_box/btn_jack_or_better"), [this] { launch_AP_Jack_or_better(); }, bounce);
  on_tap(
      need("UI_box/btn_deuces_wild"), [this] { launch_AP_DEUCES_WILD(); }, bounce);
  on_tap(
      clover_button_, [this] { launch_AP_LUCKY_CLOVER_GAME(); }, bounce);
  on_tap(
      tournament_button_, [this] { launch_Popup_Tournament(); }, bounce);
  on_tap(
      need("UI_box/btn_all_classics"), [this] { launch_Popup_all_classics(); }, bounce);
  on_release(
      need("BOX_Cash_Gauge_MM/BTN_IAP"), [this] { Call_IAP_CONSTRUCTOR(); }, bounce);
  on_release(
      gift_button_, [this] { Call_IAP_CONSTRUCTOR(); }, bounce);
  on_release(
      collection_button_, [this] { Call_MY_COLLECTION(); }, bounce);
  on_release(
      bonus_button_, [this] { Call_BONUS_CONNECTION_CONSTRUCTOR(); }, bounce);
  on_tap(piggy_button_, [this] { Call_IAP_PIGGY(); });
  on_tap(
      settings_button_, [this] { Call_Open_Setting_popup(); }, bounce);
  on_tap(
      avatar_widget_, [this] { Call_popup_user_profil(); }, bounce);
}

// ---- game launches ----

void POPUP_gameplay_selector::launch_AP_Jack_or_better() { launch_classic("JACK_OR_BETTER"); }

void POPUP_gameplay_selector::launch_AP_DEUCES_WILD() { launch_classic("DEUCES_WILD"); }

// The table opens on the chosen background; a game launched from here always starts at the
// denomination of index 2, whatever the last game left (the clover game leaves 1).
void POPUP_gameplay_selector::launch_classic(const std::string& variant) {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  auto keep = self();
  r->GLB_GAMEPLAY_SELECTED = variant;
  r->GLB_LINKAGE_BG_TO_LOAD = r->GLB_BG_COLLECTION_SELECTED;
  r->ACTION_PHASE_LAUNCHER_GAMEPLAY();
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*r)) {
    r->GLB_MISE_ID = 2;
    r->GLB_MISE_VALUE = r->GLB_ARR_DICO_BET_VALUES.size() > 2 ? r->GLB_ARR_DICO_BET_VALUES[2] : 25;
    bar->LoadSprite_mise(r->GLB_MISE_VALUE);
    bar->mise_id = 2;
  }
  kill();
}

// With enough clovers the clover game starts (300 are taken, or all of them when fewer);
// otherwise the clovers-needed notice opens and the menu stays.
void POPUP_gameplay_selector::launch_AP_LUCKY_CLOVER_GAME() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  auto keep = self();
  if (r->GLB_CLOVER_amount < r->GLB_CLOVER_to_reach) {
    r->CONSTRUCT_popup_info_clover_needed();
    return;
  }
  r->GLB_GAMEPLAY_SELECTED = "LUCKY_CLOVER_GAME";
  r->GLB_LINKAGE_BG_TO_LOAD = "BG_style_Clover";
  r->GLB_LUCKY_CLOVER_GAME = true;
  r->GLB_CLOVER_amount = r->GLB_CLOVER_amount >= clover_game_price ? r->GLB_CLOVER_amount - clover_game_price : 0;
  r->GLB_TIME_LIMIT_CLOVER = 3;
  r->GLB_END_OF_CLOVER_GAME = false;
  r->GLB_count_clover_game_extend = 0;
  r->GLB_CLOVER_GAME_ENTRANCE = add_int32(r->GLB_CLOVER_GAME_ENTRANCE, 1);
  r->GLB_Clover_round_total_gain = 0;
  r->GLB_MISE_VALUE = 1;
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*r)) bar->INIT_MISE_DISPLAY();
  r->GLB_Date_Clover_Game_Start = Date();
  r->ACTION_PHASE_LAUNCHER_GAMEPLAY();
  kill();
}

// Online: the tournament lobby, and a new tournament when the last one is over. The menu stays.
void POPUP_gameplay_selector::launch_Popup_Tournament() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  if (!r->I_C) {
    r->popup_IC_msg_launcher();
    return;
  }
  r->CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL();
  if (!r->GLB_REBOOT_TOURNAMENT_DATE) return;
  Tournament_gameplay_menu* card = tournament_card_;
  if (DisplayObject* enter = need("UI_box/btn_tournament/BTN_ENTER_TOURNAMENT")) enter->visible = false;
  r->GLB_REBOOT_TOURNAMENT_DATE = false;
  r->GLB_ROUND_AMOUNT_TOURNAMENT = 0;
  r->GLB_TOURNAMENT_RUNNING = true;
  r->GLB_DATE_START_TOURNAMENT = Date();
  r->GENERATE_FAKE_LEADERBOARD();
  if (card) {
    card->REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
    card->Get_Top3ranking();
  }
}

void POPUP_gameplay_selector::launch_Popup_all_classics() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  r->INIT_DAILY_GAME_NOTIF_UNLOCKED();
  r->CONSTRUCT_POPUP_ALL_CLASSICS();
}

// ---- the other screens ----

void POPUP_gameplay_selector::Call_IAP_CONSTRUCTOR() {
  if (GAME_ROOT* r = root()) {
    r->PlaySound_click_deal();
    r->CONSTRUCT_POPUP_IAP();
  }
}

void POPUP_gameplay_selector::Call_MY_COLLECTION() {
  if (GAME_ROOT* r = root()) {
    r->PlaySound_click_deal();
    r->CONSTRUCT_POPUP_SECTION_COLLECTION();
  }
}

void POPUP_gameplay_selector::Call_BONUS_CONNECTION_CONSTRUCTOR() {
  if (GAME_ROOT* r = root()) {
    r->PlaySound_click_deal();
    r->CONSTRUCT_POPUP_BONUS_CONNECTION();
  }
}

// The desktop build only bounces the button; phones grant the piggy bank's content.
void POPUP_gameplay_selector::Call_IAP_PIGGY() {
  GAME_ROOT* r = root();
  if (!r) return;
  r->PlaySound_click_deal();
  if (DisplayObject* button = piggy_button_) {
    kill_tweens_of(button);
    const double dr = device_ratio();
    button->scaleX = button->scaleY = piggy_bounce_from;
    tween(button->self(), piggy_bounce_seconds, {.scaleX = dr, .scaleY = dr}, Ease::QuartOut);
  }
  if (!r->isWin()) r->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_piggy");
}

void POPUP_gameplay_selector::Call_Open_Setting_popup() {
  if (GAME_ROOT* r = root()) r->Open_Setting_popup();
}

void POPUP_gameplay_selector::Call_popup_user_profil() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_USER_PROFIL();
}
