#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextHtml, SubsetReadsAsPlainText) {
  struct Case {
    const char* html;
    const char* plain;
  };
  // A paragraph break adds one newline between blocks and none at the end. Unknown tags vanish but
  // keep their contents, while unknown entities stay as typed. In "<<b>>x" the first "<" opens no
  // tag and is kept, "<b>" is consumed, and the ">" left over is text.
  const Case cases[] = {
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"a<br>b<br/>c", "a\nb\nc"},
      {"<b>bold</b> and <font color=\"#FF0000\">red</font>", "bold and red"},
      {"&amp;&lt;&gt;&quot;&#39;&#x41;", "&<>\"'A"},
      {"<i>unknown</i> <span class='x'>tags</span>", "unknown tags"},
      {"<a href=\"https://example.com/?a=1&amp;b=2\">link</a>", "link"},
      {"P&amp;L <p>x</p>", "P&L \nx"},
      // Broken markup reads as text and never fails.
      {"a < b and c > d", "a < b and c > d"},
      {"<b unclosed", "<b unclosed"},
      {"<font color=\"#12\">bad colour</font></b></p>", "bad colour"},
      {"&bogus; &#; &#xZZ; &", "&bogus; &#; &#xZZ; &"},
      {"<<b>>x", "<>x"},
      {"<!-- note -->seen", "seen"},
      {"<a href=\"never closed", "<a href=\"never closed"},
      {"", ""},
  };
  for (const Case& c : cases) {
    TextField t;
    t.htmlText(c.html);
    EXPECT_EQ(t.text(), c.plain) << c.html;
    // The getter gives back the markup exactly as it was set, broken parts included.
    EXPECT_EQ(t.htmlText(), c.html);
  }
}

TEST(TextHtml, RunsCarryColourWeightAndLinks) {
  TextField t;
  t.format.color = 0x111111;
  t.format.bold = false;
  t.htmlText("x<b>y</b><font color='#00FF00'>z<a href='https://a.b'>w</a></font>");
  ASSERT_EQ(t.numLines(), 1);
  const auto& runs = t.lines()[0].runs;
  // One run each for x, y, z and w. The link sits inside the font tag, so its run carries both the
  // address and the green.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color, 0x111111u);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].color, 0x00FF00u);
  EXPECT_EQ(runs[3].href, "https://a.b");
  EXPECT_EQ(runs[3].color, 0x00FF00u);
  // The link's box: the fourth character of a left-aligned line.
  double cw = 0.58 * t.format.size;
  EXPECT_EQ(t.link_at({3.5 * cw, 5}), "https://a.b");
  EXPECT_EQ(t.link_at({0.5 * cw, 5}), "");
  // The only line is 1.2 * 20 = 24 tall, so y 50 lies below it and hits no link.
  EXPECT_EQ(t.link_at({3.5 * cw, 50}), "");
}

TEST(TextField, PlainTextIsNeverParsed) {
  TextField t;
  t.text("<b>Tom & \"Jerry\"</b>\nsecond");
  EXPECT_EQ(t.text(), "<b>Tom & \"Jerry\"</b>\nsecond");
  ASSERT_EQ(t.numLines(), 2);
  EXPECT_EQ(t.lines()[0].runs[0].text, "<b>Tom & \"Jerry\"</b>");
  // Its HTML form reads back as the same text.
  TextField back;
  // The getter has to escape the markup characters of plain text, or "<b>" would be read as a tag
  // here and lost.
  back.htmlText(t.htmlText());
  EXPECT_EQ(back.text(), t.text());
}

TEST(TextField, TheSameTextSetAgain) {
  // After HTML, the same characters as plain text are plain again.
  TextField t;
  t.htmlText("<b>a&lt;b</b>");
  // The characters equal those already shown, so a shortcut comparing only them would wrongly keep
  // the bold run.
  t.text("a<b");
  EXPECT_EQ(t.htmlText(), "a&lt;b");
  // A format changed in between still lays the text out anew.
  t.format.size = 10;
  t.text("abc");
  const double narrow = t.textWidth();
  t.format.size = 20;
  t.text("abc");
  EXPECT_DOUBLE_EQ(t.textWidth(), 2 * narrow);
}

TEST(TextField, EscapedNamesSurviveHtml) {
  // The last name looks like an entity itself: its "&" must be escaped too, or it would come back
  // as a bare "&".
  for (std::string name : {"<b>me</b>", "A&B", "O'Neil \"the\" <one>", "&amp;"}) {
    TextField t;
    t.htmlText("<font color='#FFFFFF'>" + html_escape(name) + "</font>");
    EXPECT_EQ(t.text(), name);
  }
}

TEST(TextField, MetricsLinesAndWrapping) {
  struct Case {
    const char* text;
    bool multiline, wrap;
    double field_width;
    std::vector<std::string> lines;
  };
  // Size 10: every character is 5.8 wide.
  const Case cases[] = {
      {"aaa bbb ccc", true, true, 50, {"aaa bbb", "ccc"}}, {"aaa bbb ccc", true, true, 40, {"aaa", "bbb", "ccc"}},
      {"aaa bbb ccc", false, true, 40, {"aaa bbb ccc"}},   // single-line fields never wrap
      {"aaaaaaaaaa", true, true, 30, {"aaaaa", "aaaaa"}},  // a word wider than the box breaks
      {"one\ntwo", false, false, 10, {"one", "two"}},      // newlines always break
      {"a\n\nb", true, true, 100, {"a", "", "b"}},
  };
  // "aaa bbb" is 7 * 5.8 = 40.6 wide: it fits in 50 but not in 40, which gives three lines there.
  // In a box of 30 a long word breaks after five characters, 29 wide.
  for (const Case& c : cases) {
    TextField t;
    t.format.size = 10;
    t.multiline = c.multiline;
    t.wordWrap = c.wrap;
    t.fieldWidth = c.field_width;
    t.text(c.text);
    std::vector<std::string> got;
    for (const TextLine& l : t.lines()) {
      std::string s;
      for (const TextRun& r : l.runs) s += r.text;
      got.push_back(s);
    }
    EXPECT_EQ(got, c.lines) << c.text << " at " << c.field_width;
    // Each line counts 1.2 * 10 = 12, the empty one included.
    EXPECT_NEAR(t.textHeight(), 12.0 * c.lines.size(), 1e-9);
  }
  TextField t;
  t.format.size = 10;
  t.format.letterSpacing = 1;
  t.text("ab\n\xC3\xA9t\xC3\xA9!");  // code points, not bytes
  // The second line is the wider one, with four code points in six bytes. Letter spacing is added
  // after every character, the last too: 4 * (5.8 + 1).
  EXPECT_NEAR(t.textWidth(), 4 * 6.8, 1e-9);
  t.format.size = 20;  // a format change re-lays the text out
  // The glyphs double to 11.6 but the spacing stays 1, as it does not scale with the size.
  EXPECT_NEAR(t.textWidth(), 4 * 12.6, 1e-9);
}

TEST(TextField, AutoSizeKeepsTheAlignedAnchor) {
  struct Case {
    TextFormat::Align align;
    double x;
  };
  // A 100-wide box at x 50 gets text 58 wide.
  const Case cases[] = {{TextFormat::Align::Left, 50}, {TextFormat::Align::Center, 71}, {TextFormat::Align::Right, 92}};
  // The box shrinks by 42. Left keeps x, centre moves it by half, 21, and right by all 42, so the
  // aligned edge or middle stays in place.
  for (const Case& c : cases) {
    TextField t;
    t.x = 50;
    t.fieldWidth = 100;
    t.format.size = 10;
    t.format.align = c.align;
    t.autoSizeWidth = true;
    t.text("aaaaaaaaaa");
    EXPECT_NEAR(t.fieldWidth, 58, 1e-9);
    EXPECT_NEAR(t.x, c.x, 1e-9);
    EXPECT_NEAR(t.line_origin(0).x, 0, 1e-9);
  }
}

TEST(TextField, InstalledMetricsReplaceTheEstimate) {
  struct Fixed : FontMetrics {
    // Counts bytes, which equals characters for the ASCII text used here.
    double line_width(const std::string& s, double, bool, double) const override { return 10.0 * s.size(); }
    double line_height(double) const override { return 7; }
  };
  TextField t;
  t.text("abc");
  uint64_t before = t.version();
  install_font_metrics(std::make_shared<Fixed>());
  EXPECT_DOUBLE_EQ(t.textWidth(), 30);
  EXPECT_DOUBLE_EQ(t.textHeight(), 7);
  // A new version tells whoever caches by it that the field looks different, though its text was
  // not touched.
  EXPECT_NE(t.version(), before);
  // Null brings the estimate back, which other tests in the same process rely on.
  install_font_metrics(nullptr);
  EXPECT_NEAR(t.textWidth(), 3 * 0.58 * 20, 1e-9);
}

}  // namespace
