// The gallery for review (scripts/gallery): every screen, opened through the game as the
// every-screen test opens it, drawn into one PNG per screen, values and stage size, into the
// folder named by VP_GALLERY_DIR. Without that variable there is nothing to do.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "../support/game_fixture.h"
#include "platform/bitmap_draw.h"
#include "platform/sdl/render.h"
#include "platform/stage.h"
#include "screen_openings.h"

namespace {

struct Shot {
  int width, height;
  ScreenValues values;
};

void PrintTo(const Shot& shot, std::ostream* out) {
  *out << values_name(shot.values) << " " << shot.width << "x" << shot.height;
}

class Gallery : public GameFixture, public ::testing::WithParamInterface<Shot> {
protected:
  Gallery() : GameFixture({.folder = "vp_gallery"}) {}
};

std::string file_part(const std::string& what) {
  std::string out;
  for (char c : what) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!out.empty() && out.back() != '-')
      out += '-';
  }
  return out;
}

// Each screen on a fresh start, over the main menu or the play screen as the game shows it,
// once its opening animation has run.
TEST_P(Gallery, DrawsEveryScreen) {
  const char* folder = std::getenv("VP_GALLERY_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "VP_GALLERY_DIR names the gallery's folder";
  ASSERT_TRUE(install_desktop_font_metrics());
  install_desktop_bitmap_drawer();
  const Shot shot = GetParam();
  const std::string tail = std::string("_") + values_name(shot.values) + "_" + std::to_string(shot.width) + "x" +
                           std::to_string(shot.height) + ".png";
  auto draw = [&](int number, const std::string& what) {
    char index[16];
    std::snprintf(index, sizeof index, "%02d", number);
    const std::string path = std::string(folder) + "/" + index + "_" + file_part(what) + tail;
    EXPECT_TRUE(render_stage_to_png(*services().stage, path)) << path;
  };
  auto start = [&] {
    root.reset();
    std::filesystem::remove_all(data_dir);
    std::filesystem::create_directories(data_dir);
    install();
    services().stage->resize(shot.width, shot.height);
    boot_normal();
    apply_screen_values(*root, shot.values);
    setup_queue().drain();
    advance(1500);
  };
  start();
  draw(0, "main menu");
  // The screens as the lobby and the table open them, then every screen class by its own opening.
  int number = 0;
  for (const auto* list : {&lobby_and_table_openings(), &listed_screen_openings()})
    for (const ScreenOpening& o : *list) {
      start();
      if (o.over_table) {
        open_play_screen(*root);
        setup_queue().drain();
        advance(1500);
      }
      o.open(*root);
      setup_queue().drain();
      advance(900);
      draw(++number, o.what);
    }
  install_font_metrics(nullptr);
  install_bitmap_drawer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shots, Gallery,
                         ::testing::Values(Shot{1136, 640, ScreenValues::Ordinary},
                                           Shot{1136, 640, ScreenValues::Largest}, Shot{1136, 640, ScreenValues::Zero},
                                           Shot{1422, 640, ScreenValues::Ordinary},
                                           Shot{1422, 640, ScreenValues::Largest}, Shot{1422, 640, ScreenValues::Zero}),
                         [](const auto& info) {
                           return std::string(values_name(info.param.values)) + "_" + std::to_string(info.param.width) +
                                  "x" + std::to_string(info.param.height);
                         });

}  // namespace
