// The outlined text picture: drawn by the desktop renderer into a transparent bitmap covering
// the field's size plus 20, holding the white letters and their dark outline; without a drawer it
// keeps its size and draws nothing.
#include "ui/text_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/bitmap_draw.h"
#include "platform/sdl/render.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

class TextPicture : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vp_text_picture_" + std::to_string(::getpid()));
    install_headless_services(dir_.string(), 1.7e12);
    install_desktop_font_metrics();
    field.fieldWidth = 120;
    field.fieldHeight = 20;
    field.format.size = 16;
    field.format.color = 0xFFFFFF;
    field.format.bold = true;
    Filter outline;
    outline.kind = Filter::Kind::Glow;
    outline.color = 0x000000;
    outline.blur = 2;
    outline.strength = 100;
    field.filters = {outline};
    field.text("280/250");
  }
  void TearDown() override {
    install_bitmap_drawer(nullptr);
    reset_services();
    std::filesystem::remove_all(dir_);
  }
  TextField field;
  std::filesystem::path dir_;
};

TEST_F(TextPicture, HoldsTheLettersAndTheirOutlineAndReplacesTheOldPicture) {
  install_desktop_bitmap_drawer();
  Sprite holder;
  show_text_picture(holder, field);
  Bitmap* picture = show_text_picture(holder, field);
  ASSERT_EQ(holder.numChildren(), 1);
  EXPECT_EQ(holder.getChildAt(0), picture);
  // It covers the whole sheet (the renderer may keep a little more room for the outline).
  EXPECT_LE(picture->art_x, 0);
  EXPECT_LE(picture->art_y, 0);
  EXPECT_GE(picture->art_x + picture->art_width, 140);
  EXPECT_GE(picture->art_y + picture->art_height, 40);
  EXPECT_LT(picture->art_width, 150);
  ASSERT_EQ(picture->pixels.size(), static_cast<size_t>(picture->pixel_width) * picture->pixel_height);
  int light = 0, dark = 0, clear = 0;
  for (uint32_t p : picture->pixels) {
    const uint32_t a = p & 0xFF, r = p >> 24;
    if (a == 0)
      ++clear;
    else if (a > 200 && r > 200)
      ++light;
    else if (a > 200 && r < 60)
      ++dark;
  }
  EXPECT_GT(light, 20);
  EXPECT_GT(dark, 20);
  EXPECT_GT(clear, light + dark);
}

TEST_F(TextPicture, WithoutADrawerKeepsItsSizeAndDrawsNothing) {
  install_bitmap_drawer(nullptr);
  std::shared_ptr<Bitmap> picture = draw_text_picture(field);
  EXPECT_TRUE(picture->pixels.empty());
  EXPECT_DOUBLE_EQ(picture->art_width, 140);
  EXPECT_DOUBLE_EQ(picture->art_height, 40);
}

}  // namespace
