/*
 * Two tables of named closures, each opening one screen on a given root, and a step that pushes
 * that root's fields to their extremes. The first table is written by hand from the root's own
 * launch calls; the second is generated from the game's list of screen classes. Openings only
 * start a screen: the tests drain the setup queue and advance the clock after each one. Values
 * belong on the root before a screen opens, so apply_screen_values runs ahead of the openings and
 * rebuilds the menu that already stands.
 */
#include "screen_openings.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/stores_read.h"
#include "game/all_screens.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/stage.h"
#include "ui/open_screen.h"

// Looks the menu up at each call, so it works both on a fresh start and after an earlier opening
// has taken the menu away.
void open_play_screen(GAME_ROOT& root) {
  if (auto* menu = find_screen<POPUP_gameplay_selector>(root))
    menu->launch_AP_Jack_or_better();
  else
    root.ACTION_PHASE_LAUNCHER_GAMEPLAY();
}

// Built on the first call and kept for the whole run, so the gallery can hold its address. Some
// tests run the entries in this order on one root, where each screen opens on whatever the earlier
// ones left. An entry without the last member keeps over_table false, and the gallery then opens
// it over the main menu.
const std::vector<ScreenOpening>& lobby_and_table_openings() {
  static const std::vector<ScreenOpening> openings{
      {"terms", [](GAME_ROOT& g) { g.Construct_Terms_service_FTUX(); }},
      {"profile", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_USER_PROFIL(); }},
      {"avatars", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_AVATAR_SELECTOR(); }},
      {"name", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TAP_NAME(); }},
      {"classics", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_ALL_CLASSICS(); }},
      {"collection", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_SECTION_COLLECTION(); }},
      {"settings", [](GAME_ROOT& g) { g.Open_Setting_popup(); }},
      {"offline icon and message",
       [](GAME_ROOT& g) {
         // The flag goes down before the two calls, and this entry does not raise it again for the
         // openings that follow on the same root.
         g.I_C = false;
         g.IC_Notifier_process();
         g.popup_IC_msg_launcher();
       }},
      {"play screen", open_play_screen},
      // The ten-row pay table, reached only from the menu.
      {"deuces wild table",
       [](GAME_ROOT& g) {
         // Needs the menu on the root: without one this entry opens nothing and reports nothing.
         if (auto* menu = find_screen<POPUP_gameplay_selector>(g)) menu->launch_AP_DEUCES_WILD();
       }},
      {"shop", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_IAP(); }},
      {"tournament level", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL(); }},
      {"joker rescue", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_DOUBLEUP(); }, true},
      {"joker shop", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_JOKER_IAP(); }},
      {"connection bonus", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_BONUS_CONNECTION(); }},
      {"rating", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_Rateme(); }},
      {"missing coins", [](GAME_ROOT& g) { g.Construct_POPUP_MISSING_COINS_INFO(); }},
      {"starter offer", [](GAME_ROOT& g) { g.Construct_POPUP_EXCLUSIVE_STARTER(); }},
      {"piggy flash", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_info_flash_piggy(); }, true},
      {"clover flash", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_INFO_FLASH_Clover(); }, true},
      {"drawing warning", [](GAME_ROOT& g) { g.CONSTRUCT_popup_Warning_drawing_card(); }, true},
      {"clovers needed", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_clover_needed(); }},
      {"mission statistics", [](GAME_ROOT& g) { g.CONSTRUCT_Popup_Stats_mission(); }, true},
      {"clover time up", [](GAME_ROOT& g) { g.CONSTRUCT_popup_Time_up_clover(); }, true},
      {"jackpot, piggy and clover", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_jackpot_piggy_clover(); }},
      {"clover bet", [](GAME_ROOT& g) { g.CONSTRUCT_popup_info_bet_clover(); }, true},
      {"gift notice", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_GIFT_INFO(); }},
      {"coin gain", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_WB(400); }},
      {"no more ads", [](GAME_ROOT& g) { g.CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO(); }},
      {"ad break", [](GAME_ROOT& g) { g.Construct_loading_circle_anim(15, "ad break.."); }},
      {"purchase notice", [](GAME_ROOT& g) { g.Construct_Popup_IAP_purchased_notif("+3", "iap_icon_value_joker"); }},
      {"coin band", [](GAME_ROOT& g) { g.CONSTRUCT_BLOCK_notif_coin_win(250); }, true},
      {"jackpot", [](GAME_ROOT& g) { g.Construct_POPUP_GAIN_JACKPOT(); }, true},
      {"row highlight", [](GAME_ROOT& g) { g.CONSTRUCTOR_Bar_Result_Highlight(2); }, true},
      {"level-up reward", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_LEVELUP_REWARD(); }},
      {"mission reward", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_DAILYMISSION_REWARD(); }},
      {"out of credit", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT(); }, true},
      {"quit tournament", [](GAME_ROOT& g) { g.CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA(); }, true},
      {"double-up banner", [](GAME_ROOT& g) { g.PLAY_ANIM_event_x5(3); }, true},
      {"royal flush banner", [](GAME_ROOT& g) { g.PLAY_ANIM_event_royal_flush(); }, true},
  };
  return openings;
}

// Follows the order of all_screens::each. No entry sets over_table, so the gallery opens all of
// these over the main menu.
const std::vector<ScreenOpening>& listed_screen_openings() {
  static const std::vector<ScreenOpening> openings = [] {
    std::vector<ScreenOpening> out;
    all_screens::each([&]<class T>() {
      // `what` is a bare pointer into the class's own name, read later as a C string, so
      // DISPLAY_NAME has to end in a null. The closure captures nothing; the class it opens is
      // fixed by T.
      out.push_back({T::DISPLAY_NAME.data(), [](GAME_ROOT& root) {
                       auto settle = [] { setup_queue().drain(); };
                       // Chosen at compile time for each class: an OPEN that accepts a callback
                       // gets settle, with which it can drain the queue partway through; the
                       // others take the root alone.
                       if constexpr (requires { T::OPEN(root, settle); })
                         T::OPEN(root, settle);
                       else
                         T::OPEN(root);
                     }});
    });
    return out;
  }();
  return openings;
}

// The result becomes part of PNG file names and of test names, and GoogleTest takes only letters,
// digits and underscores there.
const char* values_name(ScreenValues values) {
  switch (values) {
    case ScreenValues::Largest:
      return "largest";
    case ScreenValues::Zero:
      return "zero";
    default:
      return "ordinary";
  }
}

namespace {

// Writes through the root's table of named fields. A name missing from the table is passed over
// silently, so a renamed field would simply stop being set.
void set_field(GAME_ROOT& root, const std::string& name, const nlohmann::json& value) {
  auto it = root.fields.find(name);
  if (it != root.fields.end()) it->second.set(value);
}

}  // namespace

// Ordinary changes nothing and does not undo an earlier Largest or Zero; going back takes a new
// root, as the gallery makes for each picture.
void apply_screen_values(GAME_ROOT& root, ScreenValues values) {
  if (values == ScreenValues::Ordinary) return;
  const bool largest = values == ScreenValues::Largest;
  // Money and counts have separate ceilings: Largest gives amounts the storage limit in 64 bits
  // and counts 2147483647; Zero gives 0 to both.
  const int64_t amount = largest ? static_cast<int64_t>(stored::MAX_STORED_AMOUNT) : 0;
  const int32_t count = largest ? std::numeric_limits<int32_t>::max() : 0;
  for (const char* name : {"GLB_CASH_AMOUNT", "GLB_JACKPOT_AMOUNT", "GLB_RECORD_GAINS", "GLB_CREDITS_TOURNAMENT",
                           "GLB_STAT_TOTAL_COIN_EARNED"})
    set_field(root, name, amount);
  // rfind from position 0 matches only at the start of the name, making this a prefix test.
  // GLB_STAT_TOTAL_COIN_EARNED has the prefix too but is money, so it is left out here and keeps
  // the amount set above.
  for (const auto& [name, access] : root.fields)
    if (name.rfind("GLB_STAT_", 0) == 0 && name != "GLB_STAT_TOTAL_COIN_EARNED") access.set(count);
  for (const char* name : {"GLB_TOURNAMENT_SCORE_PLAYER", "GLB_TOURNAMENT_PRIZE_POOL", "GLB_CLOVER_amount",
                           "GLB_JOKER_SC_AMOUNT", "GLB_WIN_HANDS_TOTAL", "GLB_WIN_DOUBLE_TOTAL"})
    set_field(root, name, count);
  // Full gauges at their largest, empty ones at zero.
  root.GLB_PIGGY_TOTAL_AMOUNT = largest ? root.GLB_PIGGY_MAX_REACH : 0;
  // Each gauge is filled to the root's own goal for it, not to the count limit, so full means
  // exactly at the goal.
  root.GLB_STAR_AMOUNT = largest ? root.GLB_STAR_MAX_REACH : 0;
  root.GLB_MISSION_SCORE = largest ? root.GLB_MISSION_SCORE_TO_REACH : 0;
  // W is among the widest letters of a proportional font, so the name strains its box by width as
  // well as length. Zero leaves the name alone.
  if (largest) root.GLB_NAME_AVATAR = "WWWWWWWWWWWWWWW";
  // The menu writes most of its texts as it is built.
  if (DisplayObject* menu = find_named<POPUP_gameplay_selector>(root)) {
    // The old menu goes first so that two never stand together. This has to stay after all the
    // field writes, since the new menu reads them while it is built.
    root.removeChild(menu);
    root.CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR();
  }
}
