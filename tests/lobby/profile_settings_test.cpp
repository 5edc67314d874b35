// The player's own screens: name and avatar kept across a restart (and a damaged avatar read as
// the first one), OK on an empty name, the settings' texts and switches, the statistics' tabs
// and totals, and the cheat panel that only the debug switch opens.
#include <string>

#include "lobby/popup_settings.h"
#include "lobby/popup_tap_name.h"
#include "lobby_fixture.h"
#include "rewards/popup_stat_mission.h"
#include "ui/open_screen.h"

namespace {

// Empty on purpose: unlike the main menu's fixture it boots nothing in SetUp, because a test here
// may have to write the stores before the game starts.
class ProfileSettingsTest : public LobbyFixture {};

TEST_F(ProfileSettingsTest, NameAndAvatarSurviveARestartAndADamagedAvatarShowsTheFirst) {
  boot_normal();
  root->CONSTRUCT_POPUP_USER_PROFIL();
  advance(900);
  tap("POPUP_USER_PROFIL/UI_box/avatar_player_profilmenu");
  advance(700);
  tap("Popup_avatar_selector/UI_box/avatar15");
  // The pick reaches the global on the tap itself, before OK is touched.
  EXPECT_EQ(root->GLB_AVATAR_ICON, "avatar_icon_15");
  tap("Popup_avatar_selector/UI_box/btn_ok");
  advance(300);
  tap("POPUP_USER_PROFIL/UI_box/btn_change_name");
  advance(700);
  // The key is added to the default name, which has 12 characters, so it fits under the limit of
  // 15. That name holds no small z, so finding one after the restart proves that the typed text
  // was kept.
  services().stage->key_typed("z");
  services().stage->key_typed("enter");
  // Deactivation has to come before the reinstall: the new game below starts from the stores, not
  // from this root's fields.
  root->deactivate();

  install();
  boot_normal();
  EXPECT_EQ(root->GLB_AVATAR_ICON, "avatar_icon_15");
  EXPECT_NE(root->GLB_NAME_AVATAR.find('z'), std::string::npos);

  // An avatar that names no picture is drawn as the first avatar, never as a placeholder.
  root->GLB_AVATAR_ICON = "avatar_icon_99";
  root->CONSTRUCT_POPUP_USER_PROFIL();
  advance(900);
  // A picture that merely exists could still be a placeholder, so the empty warning list carries
  // this check.
  EXPECT_TRUE(services().symbols.warned().empty());
  EXPECT_NE(at("POPUP_USER_PROFIL/UI_box/avatar_player_profilmenu"), nullptr);
}

TEST_F(ProfileSettingsTest, OkOnAnEmptyFieldStoresAnEmptyName) {
  boot_normal();
  EXPECT_EQ(name_from_field(""), "");
  // Only the first letter is raised; "ace" keeps its small a.
  EXPECT_EQ(name_from_field("lucky ace"), "Lucky ace");
  root->CONSTRUCT_POPUP_TAP_NAME();
  advance(700);
  // Twenty presses are more than the limit of 15, so the last ones land on an already empty field
  // and must do nothing.
  for (size_t i = 0; i < 20; ++i) services().stage->key_typed("backspace");
  EXPECT_EQ(text("Popup_tap_name/UI_box/field_name_txt"), "");
  tap("Popup_tap_name/UI_box/keyboard/ok_key");
  EXPECT_EQ(root->GLB_NAME_AVATAR, "");
  EXPECT_EQ(text("popup_gameplay_selector/BTN_Widget_avatar/tf_name_avatar_txt"), "");
}

// The physical keyboard types only into the topmost name entry: not under another screen, and
// not once OK has begun its close.
TEST_F(ProfileSettingsTest, KeysReachTheNameEntryOnlyWhileItIsOnTop) {
  boot_normal();
  // Set before the entry is built, since the field starts from the stored name.
  root->GLB_NAME_AVATAR = "Ace";
  root->CONSTRUCT_POPUP_TAP_NAME();
  advance(700);
  root->Open_Setting_popup();  // any screen raised over the entry
  advance(700);
  // If these keys leaked through, z and backspace would cancel out, but the space after them would
  // leave "Ace " in the field, and enter would store it and begin the close. Hence the three
  // checks on field, name and screen.
  for (const char* key : {"z", "backspace", " ", "enter"}) services().stage->key_typed(key);
  EXPECT_EQ(text("Popup_tap_name/UI_box/field_name_txt"), "Ace");
  EXPECT_EQ(root->GLB_NAME_AVATAR, "Ace");
  ASSERT_NE(at("Popup_tap_name"), nullptr);

  close_screen<POPUP_Settings>(*root);
  advance(700);
  services().stage->key_typed("z");
  EXPECT_EQ(text("Popup_tap_name/UI_box/field_name_txt"), "Acez");
  services().stage->key_typed("enter");
  // No time passes between these keys, so the entry is still on the stage, fading out. If it still
  // listened, the second enter would store "Acezx".
  services().stage->key_typed("x");  // while the entry closes
  services().stage->key_typed("enter");
  EXPECT_EQ(root->GLB_NAME_AVATAR, "Acez");
  advance(700);
  EXPECT_EQ(at("Popup_tap_name"), nullptr);
}

// DEL takes a whole character and the limit of 15 counts characters, not bytes.
TEST_F(ProfileSettingsTest, TheNameEntryCountsCharactersNotBytes) {
  // Each U+00E9 takes two bytes in UTF-8, so 15 of them are 30 bytes. A limit counted in bytes
  // would refuse the "a" after 14 accents, which already take 28.
  auto accents = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\u00e9";
    return text;
  };
  struct Case {
    std::string stored;
    const char* key;
    std::string field;
  };
  const Case cases[] = {
      {"Zo\u00e9", "backspace", "Zo"},       {"Ace\xf0\x9f\x82\xa1", "backspace", "Ace"},  // a four-byte character
      {"Zo\xc3", "backspace", "Zo"},                                           // a broken sequence: its one byte
      {accents(14), "a", accents(14) + "a"}, {accents(15), " ", accents(15)},  // full
  };
  boot_normal();
  for (const Case& c : cases) {
    root->GLB_NAME_AVATAR = c.stored;
    root->CONSTRUCT_POPUP_TAP_NAME();
    advance(700);
    services().stage->key_typed(c.key);
    EXPECT_EQ(text("Popup_tap_name/UI_box/field_name_txt"), c.field) << c.stored;
    // Enter both stores the field for the check below and closes the entry, so the next case
    // builds a new field from its own name.
    services().stage->key_typed("enter");
    advance(700);
    EXPECT_EQ(root->GLB_NAME_AVATAR, c.field) << c.stored;
  }
}

TEST_F(ProfileSettingsTest, DefaultNameAndLevelOnAFreshStart) {
  // Written and flushed before the boot, so that the start finds a known ID. The default name ends
  // in its first five characters, "0A1B2".
  services().stores->open("Rizuzor_values").set("User_ID", std::string("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
  services().stores->open("Rizuzor_values").set("Cash_amount", 1800.0);
  services().stores->open("Rizuzor_values").flush();
  boot_normal();
  EXPECT_EQ(root->GLB_NAME_AVATAR, "PLayer 0A1B2");
  root->CONSTRUCT_POPUP_USER_PROFIL();
  advance(900);
  EXPECT_EQ(text("POPUP_USER_PROFIL/UI_box/LVL_amount_txt"), "Lvl 1");
  EXPECT_EQ(text("POPUP_USER_PROFIL/UI_box/tf_name_avatar_txt"), "PLayer 0A1B2");
}

TEST_F(ProfileSettingsTest, SettingsShowTheIdAndVersionAndSwitchTheMusic) {
  boot_normal();
  root->SONG_ON = false;
  root->Open_Setting_popup();
  advance(100);
  EXPECT_EQ(text("Popup_Settings/UI_box/Version_txt"), "1.4.0");
  EXPECT_EQ(text("Popup_Settings/UI_box/App_ID_txt"), root->GLB_User_ID);
  // 36 is the length of a UUID in text form: 32 hex digits and four hyphens.
  EXPECT_EQ(root->GLB_User_ID.size(), 36u);
  EXPECT_TRUE(shown("Popup_Settings/UI_box/BTN_SONG_OFF"));
  EXPECT_FALSE(shown("Popup_Settings/UI_box/BTN_SONG_ON"));
  // The visible button of a pair names the present state, so tapping OFF turns the music on and
  // swaps the two.
  tap("Popup_Settings/UI_box/BTN_SONG_OFF");
  EXPECT_TRUE(root->SONG_ON);
  EXPECT_EQ(root->mySongChannel.empty(), false);  // the music plays
  EXPECT_TRUE(shown("Popup_Settings/UI_box/BTN_SONG_ON"));
  tap("Popup_Settings/UI_box/BTN_SOUNDFX_ON");
  EXPECT_FALSE(root->SOUNDFX_ON);
  EXPECT_TRUE(shown("Popup_Settings/UI_box/BTN_SOUNDFX_OFF"));
  // Closing without the debug switch opens no cheat panel.
  tap("Popup_Settings/Btn_Settings_Close");
  // A second tap lands while the screen is closing and must not disturb that close.
  tap("Popup_Settings/Btn_Settings_Close");
  advance(300);
  EXPECT_EQ(root->getChildByName("Popup_Settings"), nullptr);
  EXPECT_EQ(root->getChildByName("POPUP_HACK_CARD"), nullptr);
  root->deactivate();

  install();
  boot_normal();
  EXPECT_TRUE(root->SONG_ON);
  // The effects were switched off above yet start on again: that switch lasts for the session, not
  // across a restart.
  EXPECT_TRUE(root->SOUNDFX_ON);
}

TEST_F(ProfileSettingsTest, TheCheatPanelOpensOnlyInDebugModeAndAddsTenThousand) {
  boot_normal();
  root->GLB_DEBUG_MODE = true;
  const double cash = root->GLB_CASH_AMOUNT;
  root->Open_Setting_popup();
  // The screen's parts are built through the setup queue; draining it makes the close button
  // available without moving the clock.
  setup_queue().drain();
  tap("Popup_Settings/Btn_Settings_Close");
  setup_queue().drain();
  ASSERT_NE(root->getChildByName("POPUP_HACK_CARD"), nullptr);
  // Closing the settings in debug mode adds the cash, before anything on the panel is tapped. In
  // the menu's display 10000 reads as 100.00.
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 10000);
  // The panel and its close button lie inside the stage (the button stood out past its edge).
  const Stage& stage = *services().stage;
  for (const char* path : {"POPUP_HACK_CARD/UI_box", "POPUP_HACK_CARD/UI_box/btn_close"}) {
    // Measured in stage coordinates, so the offsets and scales of the parents count too.
    Rect r = at(path)->bounds_in(&stage);
    EXPECT_GE(r.x, 0) << path;
    EXPECT_GE(r.y, 0) << path;
    EXPECT_LE(r.right(), stage.stageWidth()) << path;
    EXPECT_LE(r.bottom(), stage.stageHeight()) << path;
  }
  tap("POPUP_HACK_CARD/UI_box/btn_close");
  advance(300);
  EXPECT_EQ(root->getChildByName("POPUP_HACK_CARD"), nullptr);
}

TEST_F(ProfileSettingsTest, StatisticsTabsAndTotals) {
  boot_normal();
  // Both counters are set before the screen is built, so that its first texts already show them.
  root->GLB_STAT_TOTAL_COIN_EARNED = 12550;
  root->GLB_STAT_NAT_ROY_FLUSH_CLASSIC = 2;
  root->CONSTRUCT_Popup_Stats_mission();
  setup_queue().drain();
  const std::string box = "popup_Stat_mission/UI_box/";
  EXPECT_EQ(text(box + "NB_hands_win_txt"), "0");
  EXPECT_EQ(text(box + "NB_double_max_txt"), "0");
  EXPECT_EQ(text(box + "NB_totalgain_txt"), "12550");
  const char* classic[] = {"Pair",        "2 Pairs",        "3 of a Kind",   "Straight", "Flush", "Full House",
                           "4 of a Kind", "Straight Flush", "Nat.Roy.FLush", "-",        "-",     "-"};
  for (int i = 0; i < 12; ++i) {
    // Twelve cells run in two rows of six: i = 8 gives column 8 % 6 + 1 = 3 and row 8 / 6 + 1 = 2,
    // so c3_r2, the natural royal. The three cells after it have no statistic, so their title is a
    // dash and their number is empty.
    const std::string cell = "c" + std::to_string(i % 6 + 1) + "_r" + std::to_string(i / 6 + 1) + "_txt";
    EXPECT_EQ(text(box + "TL_table_" + cell), classic[i]) << cell;
    EXPECT_EQ(text(box + "NB_table_" + cell), i == 8 ? "2" : i > 8 ? "" : "0") << cell;
  }
  tap(box + "btn_wild_tab");
  EXPECT_EQ(text(box + "TL_table_c2_r2_txt"), "Wild.Roy.Flush");
  EXPECT_EQ(text(box + "TL_table_c3_r2_txt"), "4 Deuces");
  EXPECT_EQ(text(box + "TL_table_c4_r2_txt"), "Nat.Roy.FLush");
  // The same counter stood in c3_r2 on the classic tab; here the wild titles move it one column
  // on.
  EXPECT_EQ(text(box + "NB_table_c4_r2_txt"), "2");  // the one natural-royal counter
  EXPECT_EQ(text(box + "NB_table_c6_r2_txt"), "");
  // The tab not chosen is darkened through its colour multipliers, while the chosen one keeps full
  // colour.
  EXPECT_LT(at(box + "btn_classic_tab")->colorTransform.redMultiplier, 1);
  EXPECT_EQ(at(box + "btn_wild_tab")->colorTransform.redMultiplier, 1);
  // The road to the lobby closes it.
  root->MAIN_MENU_LAUNCHER();
  advance(300);
  EXPECT_EQ(find_screen<POPUP_Stat_Mission>(*root), nullptr);
}

TEST_F(ProfileSettingsTest, EveryScreenFindsItsParts) {
  boot_normal();
  // Cleared after the boot, so that whatever is listed at the end comes from the screens opened
  // here.
  clear_missing_part_warnings();
  root->CONSTRUCT_POPUP_USER_PROFIL();
  root->CONSTRUCT_POPUP_AVATAR_SELECTOR();
  root->CONSTRUCT_POPUP_TAP_NAME();
  root->Open_Setting_popup();
  root->CONSTRUCT_Popup_Stats_mission();
  // Called directly, so the panel is built without the debug switch or a close of the settings.
  root->CONSTRUCT_POPUP_HACK_CARD();
  advance(1000);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
  EXPECT_TRUE(services().symbols.warned().empty());
}

}  // namespace
