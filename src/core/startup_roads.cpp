// The version file, the first-use step and the three roads of start-up: first install, new
// version and normal start.
#include <algorithm>

#include "core/game_root.h"
#include "core/stores_names.h"
#include "platform/services.h"

namespace {
const char* const version_file = "Preferences/version.txt";
const char* const tutostep_key = "Tutostep_number";
}  // namespace

// Only 1, 2 and 3 are ever stored; anything else (a damaged value) reads as no step.
int32_t GAME_ROOT::stored_tutostep() {
  SO_TutoStep = &services().stores->open(store_names::tutorial_step);
  if (!SO_TutoStep->has(tutostep_key)) return 0;
  double step = SO_TutoStep->get(tutostep_key).as_number();
  if (step == 1 || step == 2 || step == 3) return static_cast<int32_t>(step);
  return 0;
}

void GAME_ROOT::store_tutostep(int32_t step) {
  SO_TutoStep = &services().stores->open(store_names::tutorial_step);
  SO_TutoStep->set(tutostep_key, step);
  SO_TutoStep->flush();
}

void GAME_ROOT::saveFile() {
  file = version_file;
  services().files->write_text(version_file, currentVersion);
}

// An unreadable file counts as the same version: the start goes on as a normal one.
bool GAME_ROOT::CHECK_APP_VERSION() {
  file = version_file;
  // Read before saveFile, which overwrites the file with currentVersion; in the other order a new
  // version would go unnoticed.
  std::optional<std::string> stored = services().files->read_text(version_file);
  saveFile();
  return stored && *stored != currentVersion;
}

void GAME_ROOT::CHECK_FIRSTUX() {
  // No version file marks a first install. firstRun writes the file, so the next start takes the
  // comparison below instead.
  if (!services().files->exists(version_file)) {
    GLB_very_first_launch_date = Date();
    SO_SAVE_DATE_FIRST_LAUNCH();
    firstRun();
    return;
  }
  if (CHECK_APP_VERSION()) {
    GLB_very_first_launch_date = Date();
    SO_SAVE_DATE_FIRST_LAUNCH();
    // fill sets the entries already there to 1, and resize brings the list to exactly 18, adding
    // 1s. A list of 10 keeps its ten and gains eight.
    std::fill(GLB_CLASSIC_GAME_LIST_UNLOCKED.begin(), GLB_CLASSIC_GAME_LIST_UNLOCKED.end(), 1);
    GLB_CLASSIC_GAME_LIST_UNLOCKED.resize(18, 1);
    // Has to be set before RUN_APP_GOOD_CASE, because GET__RIZUZOR_VALUE reads it there to reset
    // the rating status to false.
    GLB_Is_New_Version = true;
  }
  // The step lives in its own store, so it can be absent although the version file exists; such a
  // start is treated as a first run.
  if (stored_tutostep() == 0)
    firstRun();
  else
    RUN_APP_GOOD_CASE();
}

void GAME_ROOT::firstRun() {
  saveFile();
  // A step that survived without the version file is kept, so a player at step 3 still reaches the
  // main menu.
  if (stored_tutostep() == 0) {
    store_tutostep(1);
    Kill_Main_loading_screen();
  }
  RUN_APP_GOOD_CASE();
}

void GAME_ROOT::RUN_APP_GOOD_CASE() {
  GLB_Language = services().runtime.locale;
  int32_t step = stored_tutostep();
  GLB_Tutostep_number = step == 0 ? 1 : step;
  // Step 2 is moved on to 3 and stored at once, so from here on the value is 1 or 3, and only 1
  // leads to the terms of service.
  if (GLB_Tutostep_number == 2) {
    GLB_Tutostep_number = 3;
    store_tutostep(3);
  }

  INIT_GLB_ARRAY_IAP_DICTIONNARY();
  INIT_GLB_ARRAY_ITEMS_COLLECTION_DICTIONNARY();
  INIT_GLB_ARRAY_BACKGROUND_COLLECTION_DICTIONNARY();
  INIT_GLB_ARRAY_PACKOFCARDS_COLLECTION_DICTIONNARY();
  INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  if (!isWin()) Rateme_Now_dialog_INIT();
  SO_CHECK_DELUXE_COIN_OFFER();
  SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT();
  SO_CHECK_LOAD_CONNEXION_BONUS_INFOS();
  CHECK_DATE_LAST_CONNEXION_BONUS();
  CHECK_DATE_LAST_DAILY_UNLOCK_GAME();

  // Needs the tournament start date, which SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT has
  // just taken from its store.
  Elapsed_seconds_Last_start_tournament = TIMESPAN_CALCULATOR(GLB_DATE_START_TOURNAMENT, Date());

  if (GLB_Tutostep_number == 1) {
    // First use: the terms of service.
    GLB_Comeback_date = Date();
    Kill_Main_loading_screen();
    INIT_or_COLLECT_RIZUZORVALUES();
    Construct_Terms_service_FTUX();
    if (!isWin()) INIT_AD_SDK();
    FACEBOOK_INIT_SDK();
    LOAD_STATS_STATUS();
    START_LISTEN_ENTER_QUIT_APP();
    return;
  }
  // Normal start: the main menu.
  GLB_Comeback_date = Date();
  INIT_or_COLLECT_RIZUZORVALUES();
  LOAD_STATS_STATUS();
  CHECK_DATES__HELLO_BYE();
  Make_sure_UI_layers_well_ordered();
  Kill_Main_loading_screen();
  Play_SONG();
  MAIN_MENU_LAUNCHER();
  if (!isWin()) INIT_AD_SDK();
  FACEBOOK_INIT_SDK();
  // SO_SAVE_LEAVING_DATE clears its store and writes these three counters back from the fields, so
  // they must be loaded before the next save or the stored counts are lost.
  GLB_TOTAL_ADS_REWARDED = GET_ADS_SEEN_LAST_SESSION();
  GLB_TOTAL_ADS_INTERSTITIAL = GET_TOTAL_INTERSTITIAL_SEEN();
  GLB_CLOVER_GAME_EXTEND = GET_ADS_EXTEND_CLOVER_LAST_SESSION();
  LOAD_DATE_FIRST_LAUNCH();
  COLLECT_DATA_n_SEND_AMPLITUDE();
  START_LISTEN_ENTER_QUIT_APP();
}
