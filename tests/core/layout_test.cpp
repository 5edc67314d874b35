// Device ratio and full-screen centring, the layer order and the play background.
#include <algorithm>

#include "core/play_background.h"
#include "startup_fixture.h"

namespace {

// Boots the game on stages of several sizes and checks the scale and centring that result, then
// what a later resize, a rebuilt background and a re-sorted layer list do to the children. Each
// LayoutCase pairs a stage size with the numbers expected for it. The resize has to come before
// boot() where the start layout is tested, since resizing a running game rescales only some
// pieces.
struct LayoutCase {
  int width, height;
  double native_ratio, device_ratio;
  double art_x, art_y;
  double board_scale;
  double offset_long_phone;  // NaN: not set
};

class LayoutTest : public StartupFixture {};

TEST_F(LayoutTest, RatioRuleAndFullScreenArt) {
  // In the rows with a ratio up to 0.63 the scale equals height / 640 and the art is centred
  // across: for 1920x1080 it is 1.6875, and (1920 - 1136 * 1.6875) / 2 = 1.5. A negative art_x
  // means the art overhangs both sides. The 960x720 row follows the width: 960 * 9 / 16 = 540, 540
  // / 640 = 0.84375, and the remaining 180 put the art 90 down. Its board scale is 1.12 times the
  // device ratio.
  const LayoutCase cases[] = {
      {1920, 1080, 0.5625, 1.6875, 1.5, 0, 1.6875, NAN},
      {2400, 1080, 0.45, 1.6875, 241.5, 0, 1.6875, NAN},
      {960, 720, 0.75, 0.84375, 0.75, 90, 0.945, 180},
      {1136, 640, 640.0 / 1136, 1, 0, 0, 1, NAN},
      {800, 480, 0.6, 0.75, -26, 0, 0.75, NAN},
      {1000, 630, 0.63, 630.0 / 640, (1000 - 1136 * 630.0 / 640) / 2, 0, 630.0 / 640, NAN},  // height rule
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Each row gets its own install, so no size or screen from the row before carries over.
    install();
    services().stage->resize(c.width, c.height);
    GAME_ROOT& game = boot();
    EXPECT_DOUBLE_EQ(game.NATIVE_RATIO, c.native_ratio);
    EXPECT_DOUBLE_EQ(game.DEVICE_RATIO, c.device_ratio);
    // NaN equals nothing, so an offset that was not set needs its own check.
    if (std::isnan(c.offset_long_phone))
      EXPECT_TRUE(std::isnan(game.OFFSET_LONG_PHONE));
    else
      EXPECT_DOUBLE_EQ(game.OFFSET_LONG_PHONE, c.offset_long_phone);
    DisplayObject* picture = game.find_path("bg_UI_actionPhase/Sprite_Bg");
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->x, c.art_x);
    EXPECT_DOUBLE_EQ(picture->y, c.art_y);
    EXPECT_DOUBLE_EQ(picture->scaleX, c.device_ratio);
    EXPECT_NEAR(1136 * picture->scaleX, 1136 * c.device_ratio, 1e-9);
    EXPECT_DOUBLE_EQ(game.Board_Container->scaleX, c.board_scale);
    EXPECT_DOUBLE_EQ(game.Tracing_module->scaleX, c.device_ratio);
    EXPECT_DOUBLE_EQ(game.Debug_stats_memory_fps->x, c.width - game.Debug_stats_memory_fps->width());
    auto* loading = game.getChildByName("popup_loading_screen");
    ASSERT_TRUE(loading);
    EXPECT_DOUBLE_EQ(loading->x, c.art_x);
    EXPECT_DOUBLE_EQ(loading->y, c.art_y);
  }
}

TEST_F(LayoutTest, ResizeRedrawsOnlyTheThreePieces) {
  GAME_ROOT& game = boot();
  // This plain pointer is read again after the resize, which works only as long as a resize does
  // not rebuild the background.
  DisplayObject* picture = game.find_path("bg_UI_actionPhase/Sprite_Bg");
  services().stage->resize(1920, 1080);
  EXPECT_DOUBLE_EQ(game.DEVICE_RATIO, 1.6875);
  EXPECT_DOUBLE_EQ(game.Board_Container->scaleX, 1.6875);
  EXPECT_DOUBLE_EQ(game.Tracing_module->scaleX, 1.6875);
  EXPECT_DOUBLE_EQ(picture->scaleX, 1);  // screens keep what their set-up gave them
}

TEST_F(LayoutTest, BackgroundBuiltTwiceLeavesOneHolderWithOnePicture) {
  GAME_ROOT& game = boot();
  game.Construct_BG_UI_ActionPhase("BG_style_3");
  game.Construct_BG_UI_ActionPhase("BG_style_Clover");  // before the previous one showed
  // Lets the queued set-up work of both calls finish. A late picture from the first call would
  // otherwise go unnoticed by the counts below.
  setup_queue().drain();
  std::vector<std::string> names = child_names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "bg_UI_actionPhase"), 1);
  auto* holder = game.child_as<BG_UI_actionPhase>("bg_UI_actionPhase");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(holder->getChildAt(0)->name, "Sprite_Bg");
  EXPECT_EQ(holder->BG_to_load, "BG_style_Clover");
}

TEST_F(LayoutTest, LayerOrderWithASettingsScreenOpen) {
  GAME_ROOT& game = boot();
  add_named("popup_missing_credit");
  add_named("popup_IAP");
  add_named("bottom_HUD_Actionphase", false);
  add_named("popup_gameplay_selector", false);
  add_named("Popup_Settings");
  add_named("POPUP_JOKER_IAP");  // not in the list
  game.Make_sure_UI_layers_well_ordered();
  std::vector<std::string> names = child_names();
  const std::vector<std::string> top{"bg_UI_actionPhase", "Debug_stats_memory_fps", "container_table_info_gain",
                                     "Board_Container",   "bottom_HUD_Actionphase", "popup_gameplay_selector",
                                     "popup_IAP",         "popup_missing_credit"};
  // Guards the subtraction below, which would step before the start of a shorter list.
  ASSERT_GE(names.size(), top.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - top.size(), names.end()), top);
  // An absent name gives names.size(), so it can never pass as the smaller side of a comparison.
  auto index = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(index("Popup_Settings"), index("bg_UI_actionPhase"));
  EXPECT_LT(index("Tracing_module"), index("bg_UI_actionPhase"));
  EXPECT_LT(index("popup_loading_screen"), index("Popup_Settings"));  // unlisted keep their order
  EXPECT_LT(index("Popup_Settings"), index("POPUP_JOKER_IAP"));
  // This one was added hidden and must be shown by the ordering, while the selector, also added
  // hidden, must stay so.
  EXPECT_TRUE(game.getChildByName("bottom_HUD_Actionphase")->visible);
  EXPECT_FALSE(game.getChildByName("popup_gameplay_selector")->visible);
  EXPECT_FALSE(game.Debug_stats_memory_fps->visible);
}

}  // namespace
