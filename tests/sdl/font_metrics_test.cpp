// The desktop text metrics keep the widths they measured, within a bound: texts that change by
// the second (timers, amounts) do not pile up, the least recently used go first, and a width
// measured again after it was dropped is the same.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/render.h"
#include "platform/text.h"

namespace {

TEST(DesktopFontMetrics, MeasuredWidthsStayBoundedAndKeepTheRecentOnes) {
  if (!install_desktop_font_metrics()) GTEST_SKIP() << "no font";
  const FontMetrics& metrics = font_metrics();
  const double clock_width = metrics.line_width("12:00:00", 20, true, 0);
  const double label_width = metrics.line_width("DEAL", 20, true, 0);
  const size_t before = measured_widths_held();
  EXPECT_GE(before, 2u);

  // A countdown shown for three hours, the label measured now and then as the screen does.
  for (int second = 0; second < 3 * 3600; ++second) {
    const std::string text =
        std::to_string(second / 3600) + ":" + std::to_string(second / 60 % 60) + ":" + std::to_string(second % 60);
    metrics.line_width(text, 20, true, 0);
    if (second % 1000 == 0) {
      EXPECT_DOUBLE_EQ(metrics.line_width("DEAL", 20, true, 0), label_width);
    }
  }
  const size_t held = measured_widths_held();
  EXPECT_LE(held, 8192u);  // the bound for bold text
  EXPECT_GT(held, 1000u);  // still a cache

  // The first clock text has long been dropped: measured again, it has the same width.
  EXPECT_DOUBLE_EQ(metrics.line_width("12:00:00", 20, true, 0), clock_width);
  EXPECT_DOUBLE_EQ(metrics.line_width("DEAL", 40, true, 0), 2 * label_width);
  install_font_metrics(nullptr);
  EXPECT_EQ(measured_widths_held(), 0u);
}

}  // namespace
