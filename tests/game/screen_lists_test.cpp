// The list of every screen against the source: each class that declares a display name is on its
// folder's list, and the layers the list gives keep the root's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "game/all_screens.h"

namespace {

namespace fs = std::filesystem;

// Scans the .h files under src line by line and collects the quoted value of each matching
// declaration. The set merges equal names, so two classes declaring the same name count once here.
std::set<std::string> declared_display_names() {
  std::set<std::string> names;
  // The match needs this exact spelling on a single line. A declaration wrapped over two lines is
  // not collected, and its screen would then fail below as listed but declared nowhere.
  const std::regex declaration(R"(^\s*static constexpr std::string_view DISPLAY_NAME = \"([^\"]+)\";)");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VP_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, declaration)) names.insert(match[1]);
  }
  return names;
}

TEST(ScreenLists, EveryClassDeclaringADisplayNameIsListedOnce) {
  std::set<std::string> listed;
  // The templated lambda receives each screen class as T, with no instance made. insert gives
  // false in second for a name already in the set, which is how a screen listed twice fails.
  all_screens::each(
      [&]<class T>() { EXPECT_TRUE(listed.insert(std::string(T::DISPLAY_NAME)).second) << T::DISPLAY_NAME; });
  const std::set<std::string> declared = declared_display_names();
  // Stops a scan that found little or nothing, since the first loop below would pass on an empty
  // set.
  ASSERT_GT(declared.size(), 50u);
  for (const std::string& name : declared) EXPECT_TRUE(listed.count(name)) << name << " is on no folder's screen list";
  for (const std::string& name : listed) EXPECT_TRUE(declared.count(name)) << name << " is listed but declared nowhere";
}

class LayerOrderTest : public GameFixture {};

// Every layered piece present at once ends in the root's order, bottom first.
TEST_F(LayerOrderTest, LayeredPiecesEndInTheRootsOrder) {
  GAME_ROOT& game = boot();
  const std::vector<std::string> order{"bg_UI_actionPhase",
                                       "bg_UI_Floor_bottom",
                                       "Debug_stats_memory_fps",
                                       "info_BOX_results",
                                       "container_table_info_gain",
                                       "Board_Container",
                                       "bottom_HUD_Actionphase",
                                       "popup_purchased_iap",
                                       "info_BOX_win",
                                       "popup_Box_info_overlay",
                                       "popup_gameplay_selector",
                                       "popup_IAP",
                                       "popup_Exclusive_starter",
                                       "popup_bonusconnect",
                                       "block_notif_tracing_coin_win",
                                       "popup_Rateme",
                                       "POPUP_JOKER_DOUBLEUP",
                                       "POPUP_TOURNAMENT_PRELEVEL",
                                       "POPUP_TOURNAMENT_REWARD_END",
                                       "popup_missing_credit"};
  // Added top first, so that each must move.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // A piece that boot has already placed is reused; a second child of the same name would upset
    // the comparison at the end.
    if (game.getChildByName(*it)) continue;
    auto piece = std::make_shared<Sprite>();
    piece->name = *it;
    game.addChild(piece);
  }
  game.Make_sure_UI_layers_well_ordered();
  std::vector<std::string> names;
  for (int i = 0; i < game.numChildren(); ++i) names.push_back(game.getChildAt(i)->name);
  // With fewer children than names, the iterator below would start before the beginning of the
  // vector.
  ASSERT_GE(names.size(), order.size());
  // Only the topmost 20 children are compared. Other children may lie beneath them, but one
  // between or above them fails the test.
  EXPECT_EQ(std::vector<std::string>(names.end() - order.size(), names.end()), order);
}

// A reminder waits while one of the screens holding it back is open, and only then.
TEST_F(LayerOrderTest, RemindersWaitForTheScreensHoldingThemBack) {
  GAME_ROOT& game = boot();
  // The flags tell which reminders the open screen holds back: popup_Rateme delays the bonus and
  // the starter offer but lets the gift through, and popup_IAP delays none.
  struct Case {
    const char* open;
    bool bonus, gift, starter;
  };
  const Case cases[] = {
      {"popup_Gift_notice", true, false, false}, {"popup_info_jackpot_piggy_clover", true, true, false},
      {"popup_Rateme", true, false, true},       {"popup_Exclusive_starter", true, false, false},
      {"popup_bonusconnect", false, true, true}, {"popup_GAIN_Ads_or_Timer_GIFT", false, false, true},
      {"popup_IAP", false, false, false},
  };
  EXPECT_FALSE(game.reminder_held_back(ReminderKind::ConnectionBonus));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    // A bare Sprite stands in for the screen, so the expectations rest on the child's name and not
    // on its class.
    auto piece = std::make_shared<Sprite>();
    piece->name = c.open;
    game.addChild(piece);
    EXPECT_EQ(game.reminder_held_back(ReminderKind::ConnectionBonus), c.bonus);
    EXPECT_EQ(game.reminder_held_back(ReminderKind::Gift), c.gift);
    EXPECT_EQ(game.reminder_held_back(ReminderKind::StarterOffer), c.starter);
    // Each case must start with the previous piece gone: a leftover popup_Gift_notice would still
    // hold back the bonus when popup_bonusconnect expects it free.
    game.removeChild(piece.get());
  }
}

}  // namespace
