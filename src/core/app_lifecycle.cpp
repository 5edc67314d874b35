// Activate and deactivate: the saves on leaving and the return work, and the Android pause.
#include "core/game_root.h"
#include "core/root_guard.h"
#include "core/stores_names.h"
#include "platform/services.h"

// Registering again has no further effect, so a first use that calls this twice still runs each
// handler once per event. Quitting the desktop window raises deactivate, which saves.
void GAME_ROOT::START_LISTEN_ENTER_QUIT_APP() {
  Lifecycle& app = application ? *application : services().lifecycle;
  app.on_activate("activate", while_root_lives(this, [this] { activate(); }));
  app.on_deactivate("deactivate", while_root_lives(this, [this] { deactivate(); }));
}

// The return work runs once the first use is over; the Android resume at any step.
void GAME_ROOT::activate() {
  onResume_Ad_mediation();
  play_time_counted_until = Date();  // the time away is not play time
  if (GLB_Tutostep_number > 2) {
    LOAD_STATS_STATUS();
    show_band_message("Welcome back!");
    CHECK_DATES__HELLO_BYE();
    CHECK_IF_BACK_FROM_RATING();
    CHECK_DATE_LAST_DAILY_UNLOCK_GAME();
    GLB_TOTAL_ADS_REWARDED = GET_ADS_SEEN_LAST_SESSION();
    GLB_TOTAL_ADS_INTERSTITIAL = GET_TOTAL_INTERSTITIAL_SEEN();
    GLB_CLOVER_GAME_EXTEND = GET_ADS_EXTEND_CLOVER_LAST_SESSION();
    LOAD_DATE_FIRST_LAUNCH();
    COLLECT_DATA_n_SEND_AMPLITUDE();
  }
  if (isAND()) ANDROID_RESUME_APP();
}

// The saves, at any first-use step, one after the other, written as one commit. A store this
// run never read is left as it is: a restart into an unfinished first use reads neither the
// leaving date nor the first-launch date, and their start values must not replace what the
// device holds.
void GAME_ROOT::deactivate() {
  onPause_Ad_mediation();
  StoreCommit commit(*services().stores);
  if (store_in_hand(store_names::core_values)) SO_SAVE_RIZUZOR_VALUES();
  if (store_in_hand(store_names::stats)) SO_SAVE_STATS_STATUS();
  SO_SAVE_BACKCARD_COLLECTION_DATAS();
  SO_SAVE_BACKGROUND_COLLECTION_DATAS();
  SO_SAVE_PACKOFCARD_COLLECTION_DATAS();
  if (store_in_hand(store_names::leaving_date)) SO_SAVE_LEAVING_DATE();
  if (store_in_hand(store_names::first_launch)) SO_SAVE_DATE_FIRST_LAUNCH();
  SET_NOTIFICATION_one();
  if (store_in_hand(store_names::tournament)) SO_SAVE_NEWDATE_REFRESH_SCORE_PLAYER_TOURNAMENT();
  SAVE_FAKE_LEADERBOARD();
  SAVE_LAST_CONNEXION_BONUS_INFOS();
  if (isAND()) ANDROID_FREEZE_APP();
}

// In the background on Android the scheduler makes no step and nothing sounds.
void GAME_ROOT::ANDROID_FREEZE_APP() {
  if (GLB_TIMER_VIP_reward) GLB_TIMER_VIP_reward->stop();
  SONG_ON = false;
  Stop_SONG();
  SOUNDFX_ON = false;
}

// Music and effects are on after a resume, whatever the settings had chosen; the scheduler's
// counters keep their values across the pause.
void GAME_ROOT::ANDROID_RESUME_APP() {
  if (GLB_TIMER_VIP_reward) GLB_TIMER_VIP_reward->start();
  SONG_ON = true;
  Play_SONG();
  SOUNDFX_ON = true;
  GLB_Backstage_counter = 0;
}
