// Platform codes, the message band and the debug overlay toggle.
#include "core/platform_identity.h"
#include "startup_fixture.h"

namespace {

class BandAndDebugTest : public StartupFixture {};

TEST_F(BandAndDebugTest, PlatformCodes) {
  struct Case {
    const char* version;
    const char* os;
    bool android, ios, desktop;
  };
  const Case cases[] = {{"AND 33,0,0", "Android", true, false, false},
                        {"IOS 33,0,0", "IOS", false, true, false},
                        {"WIN 33,0,0,0", "Web", false, false, true},
                        {"LNX 33,0,0", "-", false, false, false},
                        {"", "-", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    install();
    services().runtime.version = c.version;
    GAME_ROOT& game = boot();
    EXPECT_EQ(game.GLB_OS, c.os);
    EXPECT_EQ(game.isAND(), c.android);
    EXPECT_EQ(game.isIOS(), c.ios);
    EXPECT_EQ(game.isWin(), c.desktop);
  }
  // The tests read the runtime afresh at each call.
  services().runtime.version = "AND 1";
  EXPECT_TRUE(root->isAND());
  EXPECT_EQ(root->GLB_OS, "-");
}

// Three messages in quick succession: the band stays in, shows the last text and leaves three
// seconds after the last one.
TEST_F(BandAndDebugTest, BandTimingWithThreeQuickTriggers) {
  GAME_ROOT& game = boot();
  auto* band = game.Tracing_module.get();
  auto* text = band->child_as<TextField>("tracing");
  ASSERT_TRUE(text);
  const double rest_y = band->y;
  EXPECT_LT(rest_y, 0);
  game.show_band_message("one");
  advance(500);
  game.show_band_message("two");
  advance(500);
  add_named("popup_IAP");
  game.show_band_message("three");
  EXPECT_EQ(text->text(), "three");
  EXPECT_EQ(game.getChildIndex(band), game.numChildren() - 1);
  EXPECT_DOUBLE_EQ(band->x, services().stage->stageWidth() / 2.0 - band->width() / 2);
  advance(1000);
  EXPECT_DOUBLE_EQ(band->y, 0);
  advance(999);  // 2.999 s after the last trigger
  EXPECT_TRUE(game.Tracing_ON);
  EXPECT_DOUBLE_EQ(band->y, 0);
  advance(1);
  EXPECT_FALSE(game.Tracing_ON);
  advance(1000);
  EXPECT_DOUBLE_EQ(band->y, -band->height());
}

// Every opening from the play screen: the fifth, seventh and ninth show, the sixth and eighth hide.
TEST_F(BandAndDebugTest, DebugToggleOverNineOpenings) {
  GAME_ROOT& game = boot();
  auto* bar = static_cast<Sprite*>(add_named("bottom_HUD_Actionphase"));
  for (const char* name : {"BTN_Settings", "btn_cheat_GIFT", "btn_cheatLVL", "btn_cheat_PURCHASE"}) {
    auto button = std::make_shared<Sprite>();
    button->name = name;
    button->visible = false;
    bar->addChild(button);
  }
  const bool shown_after[] = {false, false, false, false, true, false, true, false, true};
  const int counter_after[] = {1, 2, 3, 4, 3, 4, 3, 4, 3};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE("opening " + std::to_string(i + 1));
    game.Open_Setting_popup();
    EXPECT_EQ(game.GLB_Backstage_counter, counter_after[i]);
    EXPECT_EQ(game.Debug_stats_memory_fps->visible, shown_after[i]);
    for (const char* name : {"btn_cheat_GIFT", "btn_cheatLVL", "btn_cheat_PURCHASE"})
      EXPECT_EQ(bar->getChildByName(name)->visible, shown_after[i]) << name;
  }
}

TEST_F(BandAndDebugTest, OpeningsFromTheMainMenuCountButShowNothing) {
  GAME_ROOT& game = boot();
  for (int i = 0; i < 5; ++i) game.Open_Setting_popup();
  EXPECT_EQ(game.GLB_Backstage_counter, 3);
  EXPECT_FALSE(game.Debug_stats_memory_fps->visible);
}

}  // namespace
