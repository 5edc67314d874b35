// Opens every screen the game has, the way the game opens it, and fails on any part a screen
// relies on that its art does not have.
#include <functional>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "ui/screen.h"

namespace {

// Shared base for both tests. It narrows the warning list to what the test itself causes and turns
// whatever is left in that list into test failures.
class EveryScreenTest : public GameFixture {
protected:
  EveryScreenTest() : GameFixture({.folder = "vp_every_screen"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    // Runs after the base set-up, so a warning recorded before or during it is not charged to the
    // test.
    clear_missing_part_warnings();
  }
  // Reads the list without emptying it, so a caller that checks more than once has to clear it in
  // between. ADD_FAILURE is non-fatal: three warnings give three failures and the test carries on.
  void expect_no_missing_part() {
    for (const std::string& warning : missing_part_warnings()) ADD_FAILURE() << warning;
  }
};

// One row of the table below: a label for failure messages and the call that opens the screen. The
// label is a bare pointer, which is fine for string literals because they live as long as the
// program.
struct Opening {
  const char* what;
  std::function<void(GAME_ROOT&)> open;
};

// The start-up screens of a fresh install: branding, loading, then the terms.
TEST_F(EveryScreenTest, StartUpScreensHaveEveryPartTheyUse) {
  boot();
  advance(2000);
  root->Launch_Branding_screen();
  root->Launch_Main_loading_screen();
  // One drain serves both launches above, and the single check at the end covers everything since
  // set-up, so a failure here does not say which screen caused it.
  setup_queue().drain();
  advance(3000);
  expect_no_missing_part();
}

TEST_F(EveryScreenTest, EveryScreenOpenedFromTheLobbyAndTheTableHasEveryPartItUses) {
  boot_normal();
  // All rows run in order on the same root and nothing here closes a screen between them, so each
  // opens on top of whatever state the earlier rows left. Moving a row can change what later ones
  // see.
  const std::vector<Opening> openings{
      {"terms", [](GAME_ROOT& g) { g.Construct_Terms_service_FTUX(); }},
      {"profile", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_USER_PROFIL(); }},
      {"avatars", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_AVATAR_SELECTOR(); }},
      {"name", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TAP_NAME(); }},
      {"classics", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_ALL_CLASSICS(); }},
      {"collection", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_SECTION_COLLECTION(); }},
      {"settings", [](GAME_ROOT& g) { g.Open_Setting_popup(); }},
      {"offline icon and message",
       [](GAME_ROOT& g) {
         // Set before the two calls that follow. No row sets it back, so later rows start from
         // whatever this one leaves.
         g.I_C = false;
         g.IC_Notifier_process();
         g.popup_IC_msg_launcher();
       }},
      {"play screen", [](GAME_ROOT& g) { g.ACTION_PHASE_LAUNCHER_GAMEPLAY(); }},
      {"shop", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_IAP(); }},
      {"tournament level", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL(); }},
      {"joker rescue", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_DOUBLEUP(); }},
      {"joker shop", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_IAP(); }},
      {"connection bonus", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_BONUS_CONNECTION(); }},
      {"rating", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_Rateme(); }},
      {"missing coins", [](GAME_ROOT& g) { g.Construct_POPUP_MISSING_COINS_INFO(); }},
      {"starter offer", [](GAME_ROOT& g) { g.Construct_POPUP_EXCLUSIVE_STARTER(); }},
      {"piggy flash", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_info_flash_piggy(); }},
      {"clover flash", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_INFO_FLASH_Clover(); }},
      {"drawing warning", [](GAME_ROOT& g) { g.CONSTRUCT_popup_Warning_drawing_card(); }},
      {"clovers needed", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_clover_needed(); }},
      {"mission statistics", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_Stats_mission(); }},
      {"clover time up", [](GAME_ROOT& g) { g.CONSTRUCT_popup_Time_up_clover(); }},
      {"jackpot, piggy and clover", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_jackpot_piggy_clover(); }},
      {"clover bet", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_bet_clover(); }},
      {"gift notice", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_GIFT_INFO(); }},
      {"coin gain", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_WB(400); }},
      {"no more ads", [](GAME_ROOT& g) { g.CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO(); }},
      {"ad break", [](GAME_ROOT& g) { g.Construct_loading_circle_anim(15, "ad break.."); }},
      {"purchase notice", [](GAME_ROOT& g) { g.Construct_Popup_IAP_purchased_notif("+3", "iap_icon_value_joker"); }},
      {"coin band", [](GAME_ROOT& g) { g.CONSTRUCT_BLOCK_notif_coin_win(250); }},
      {"jackpot", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_JACKPOT(); }},
      {"row highlight", [](GAME_ROOT& g) { g.CONSTRUCTOR_Bar_Result_Highlight(2); }},
      {"level-up reward", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_LEVELUP_REWARD(); }},
      {"mission reward", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_DAILYMISSION_REWARD(); }},
      {"out of credit", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT(); }},
      {"quit tournament", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA(); }},
      {"double-up banner", [](GAME_ROOT& g) { g.PLAY_ANIM_event_x5(3); }},
      {"royal flush banner", [](GAME_ROOT& g) { g.PLAY_ANIM_event_royal_flush(); }},
  };
  for (const Opening& o : openings) {
    // The failure is raised inside the helper, whose line is the same for every screen, so this
    // label is what identifies the row. It lasts for one pass of the loop.
    SCOPED_TRACE(o.what);
    o.open(*root);
    setup_queue().drain();
    advance(100);
    expect_no_missing_part();
    // Without this, a part missing from "terms" would be reported again under "profile" and every
    // later row.
    clear_missing_part_warnings();
  }
}

}  // namespace
