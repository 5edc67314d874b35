// The real asset set drawn by the software renderer: a sample table scene from the catalogue,
// kept as catalogue_scene.png in the build folder to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/geometry.h"
#include "platform/sdl/render.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// Places symbols from the catalogue on a stage, renders it to a PNG and reads the file back, so
// drawing, writing and reading are covered together. The process id in the folder name keeps
// simultaneous runs apart.
TEST(CatalogueScene, FacesBacksBackgroundButtonGaugeAndOutlinedTextAreDrawn) {
  fs::path data = fs::temp_directory_path() / ("vp_scene_" + std::to_string(::getpid()));
  Services& sv = install_headless_services(data.string(), 1.7e12);
  install_desktop_font_metrics();
  ASSERT_TRUE(sv.symbols.has("BG_style_1"));
  Stage& stage = *sv.stage;
  stage.resize(1136, 640);

  stage.addChild(sv.symbols.create("BG_style_1"));
  for (int style = 1; style <= 2; ++style) {
    for (int i = 0; i < 5; ++i) {
      // Ranks run 01 to 04 and the fifth card is 14, while the middle number wraps at 4. The last
      // card of style 1 is therefore Cardv1_0_14.
      std::string rank = i == 4 ? "14" : "0" + std::to_string(i + 1);
      auto face = sv.symbols.create("Cardv" + std::to_string(style) + "_" + std::to_string(i % 4) + "_" + rank);
      face->x = 130 + i * 125;
      face->y = style == 1 ? 110 : 290;
      stage.addChild(face);
    }
  }
  auto back = sv.symbols.create("SPRITE_Backcard_v3");
  back->x = 800;
  back->y = 110;
  stage.addChild(back);

  auto dimmed = sv.symbols.create("BTN_Deal");
  dimmed->x = 900;
  dimmed->y = 300;
  dimmed->colorTransform = ColorTransform::tint(0x000000, 0.6);
  stage.addChild(dimmed);

  auto gauge = sv.symbols.create("RIZUZOR_piggy_gauge");
  gauge->x = 830;
  gauge->y = 420;
  gauge->maskRect = Rect{-20, -30, 90, 60};  // half the gauge
  stage.addChild(gauge);

  auto text = std::make_shared<TextField>();
  text->format.size = 40;
  text->format.color = 0xFEF17A;
  text->fieldWidth = 600;
  text->fieldHeight = 60;
  text->filters.push_back(Filter{Filter::Kind::Outline, 0x000000, 1, 2, 4, 0});
  // The three escaped bytes are the UTF-8 form of the euro sign.
  text->text("JACKPOT 552.00 \xE2\x82\xAC");
  text->x = 100;
  text->y = 480;
  stage.addChild(text);

  // Written outside the temporary folder, so the picture survives the clean-up below.
  fs::path png = fs::path(VP_BUILD_DIR) / "catalogue_scene.png";
  ASSERT_TRUE(render_stage_to_png(stage, png.string()));
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(read_png(png.string(), pixels, w, h));
  ASSERT_EQ(w, 1136);
  // Not blank: the felt, white card stock and gold text give many distinct colours.
  std::set<uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 200u);
  // The name is read from the set only when the check fails, so begin() is not dereferenced on an
  // empty set.
  EXPECT_TRUE(sv.symbols.warned().empty()) << "unknown symbol: " << *sv.symbols.warned().begin();

  reset_services();
  // With an error code, remove_all reports a file system error there instead of throwing, so a
  // failed clean-up does not fail the test.
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace
